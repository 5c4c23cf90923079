// Registrations of runtime parts with the sound engine: the engine's chain of
// records as the host appends to and unlinks from it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/system/Library.h"
#include "pluginloader/loader/Registration.h"

using za::Plugin::Registration;
using za::Plugin::RegistrationList;

namespace
{
// The engine as the loader finds it, by name from the program's folder.
class EngineChain
{
public:
    EngineChain()
    {
        m_hEngine = za::LoadLibraryW(za::Path(za::GetLibraryName(CStdStr<wchar_t>(L"ZorrinSoundEngine"))));
        m_ppHead = static_cast<DV::PluginRegistration**>(za::priv::GetProcAddress(m_hEngine, "g_pDVPluginList"));
    }
    ~EngineChain() { za::FreeLibrary(m_hEngine); }

    bool IsLoaded() const { return m_ppHead != nullptr; }
    DV::PluginRegistration*& Head() { return *m_ppHead; }
    // The plug-in ids along the chain.
    std::vector<std::uint32_t> Ids()
    {
        std::vector<std::uint32_t> ids;
        for (DV::PluginRegistration* p = Head(); p != nullptr; p = p->m_pNext)
            ids.push_back(p->m_uPluginID);
        return ids;
    }

private:
    void* m_hEngine = nullptr;
    DV::PluginRegistration** m_ppHead = nullptr;
};

DV::PluginRegistration Record(std::uint32_t in_uPlugin, std::uint32_t in_uCompany = 64, std::uint32_t in_uType = 3)
{
    DV::PluginRegistration record{};
    record.m_uType = in_uType;
    record.m_uCompanyID = in_uCompany;
    record.m_uPluginID = in_uPlugin;
    record.m_runtime[0] = static_cast<std::uint8_t>(in_uPlugin);
    record.m_runtime[91] = 0xAB;
    return record;
}

using Ids = std::vector<std::uint32_t>;

TEST(Registration, KeyIsFnv1a64OfTheLittleEndianIds)
{
    EXPECT_EQ(Registration::KeyOf(3, 64, 20), 0x881d07213e35fc52ull);
    EXPECT_EQ(Registration::KeyOf(0x01020304, 0, 0xFFFFFFFF), 0x29db8d7b197501b1ull);
}

TEST(Registration, CopiesAreAppendedAndUnlinkedAnywhereInTheChain)
{
    EngineChain engine;
    ASSERT_TRUE(engine.IsLoaded());
    // A record the engine already knows: the first append walks past it.
    DV::PluginRegistration builtIn = Record(1, 1);
    engine.Head() = &builtIn;
    {
        auto pFirst = std::make_unique<Registration>(Record(10));
        auto pSecond = std::make_unique<Registration>(Record(11));
        auto pThird = std::make_unique<Registration>(Record(12));
        EXPECT_EQ(pFirst->GetState(), Registration::State_Registered);
        EXPECT_EQ(engine.Ids(), (Ids{1, 10, 11, 12}));
        // The chain holds copies, byte for byte.
        DV::PluginRegistration* pCopy = builtIn.m_pNext;
        const DV::PluginRegistration original = Record(10);
        EXPECT_EQ(std::memcmp(pCopy->m_runtime, original.m_runtime, sizeof(original.m_runtime)), 0);

        pSecond.reset();
        EXPECT_EQ(engine.Ids(), (Ids{1, 10, 12}));
        pThird.reset();   // the tail: its predecessor becomes the tail
        EXPECT_EQ(engine.Ids(), (Ids{1, 10}));
        auto pFourth = std::make_unique<Registration>(Record(13));
        EXPECT_EQ(engine.Ids(), (Ids{1, 10, 13}));
        // Removing the head's successor relinks the head.
        pFirst.reset();
        EXPECT_EQ(engine.Ids(), (Ids{1, 13}));
    }
    EXPECT_EQ(engine.Ids(), (Ids{1}));
    // The tail was forgotten with the last registration: the next one walks again.
    DV::PluginRegistration second = Record(2, 1);
    builtIn.m_pNext = &second;
    {
        Registration again(Record(14));
        EXPECT_EQ(engine.Ids(), (Ids{1, 2, 14}));
    }
    EXPECT_EQ(engine.Ids(), (Ids{1, 2}));
    engine.Head() = nullptr;
}

TEST(Registration, ASecondRegistrationOfOneIdentityIsRefused)
{
    EngineChain engine;
    auto pFirst = std::make_unique<Registration>(Record(20));
    auto pSecond = std::make_unique<Registration>(Record(20));
    EXPECT_EQ(pFirst->GetState(), Registration::State_Registered);
    EXPECT_EQ(pSecond->GetState(), Registration::State_Failed);
    EXPECT_EQ(engine.Ids(), (Ids{20}));
    // Destroying the refused one leaves the first in place.
    pSecond.reset();
    EXPECT_EQ(engine.Ids(), (Ids{20}));
    pFirst.reset();
    EXPECT_EQ(engine.Ids(), Ids{});
    // Another company or type is another identity.
    Registration company(Record(20, 65));
    Registration type(Record(20, 64, 4));
    Registration plain(Record(20));
    EXPECT_EQ(company.GetState(), Registration::State_Registered);
    EXPECT_EQ(type.GetState(), Registration::State_Registered);
    EXPECT_EQ(plain.GetState(), Registration::State_Registered);
}

TEST(Registration, ARecordTheEngineRefusesLeavesTheChainAsItWas)
{
    EngineChain engine;
    DV::PluginRegistration builtIn = Record(30);
    engine.Head() = &builtIn;
    {
        Registration refused(Record(30));
        EXPECT_EQ(refused.GetState(), Registration::State_Failed);
        EXPECT_EQ(engine.Ids(), (Ids{30}));
        EXPECT_EQ(builtIn.m_pNext, nullptr);
    }
    EXPECT_EQ(engine.Ids(), (Ids{30}));
    engine.Head() = nullptr;
}

TEST(RegistrationList, StopsAtTheFirstRefusedRecord)
{
    EngineChain engine;
    DV::PluginRegistration builtIn = Record(41);
    engine.Head() = &builtIn;
    DV::PluginRegistration third = Record(42);
    DV::PluginRegistration second = Record(41);
    DV::PluginRegistration first = Record(40);
    first.m_pNext = &second;
    second.m_pNext = &third;
    {
        RegistrationList list(&first, DV::k_iPluginRegistrationLayout);
        EXPECT_EQ(list.GetState(), RegistrationList::State_Failed);
        EXPECT_EQ(list.GetCount(), 2u);
        EXPECT_EQ(engine.Ids(), (Ids{41, 40}));
    }
    EXPECT_EQ(engine.Ids(), (Ids{41}));
    engine.Head() = nullptr;
}

TEST(RegistrationList, OlderLayoutsAreConvertedAndCurrentOnesCopied)
{
    EngineChain engine;
    // An 80-byte record of an older layout, padded so the host can read it.
    struct alignas(8) OldRecord
    {
        std::uint8_t m_bytes[112];
    } old{};
    for (int i = 8; i < 80; ++i)
        old.m_bytes[i] = static_cast<std::uint8_t>(i);
    const std::uint32_t ids[3] = {3, 64, 50};
    std::memcpy(old.m_bytes + 8, ids, sizeof(ids));
    std::memset(old.m_bytes + 80, 0xEE, 32);   // beyond the old record: never read
    auto* pOld = reinterpret_cast<DV::PluginRegistration*>(&old);

    for (std::int32_t iLayout : {0, DV::k_iPluginRegistrationLayout, 20191})
    {
        SCOPED_TRACE(iLayout);
        RegistrationList list(pOld, iLayout);
        ASSERT_EQ(list.GetState(), RegistrationList::State_AllRegistered);
        const auto* pCopy = reinterpret_cast<const std::uint8_t*>(engine.Head());
        ASSERT_NE(pCopy, nullptr);
        EXPECT_EQ(std::memcmp(pCopy + 8, old.m_bytes + 8, 64), 0);
        if (iLayout == 20191)
        {
            for (int i = 72; i < 80; ++i)
                EXPECT_EQ(pCopy[i], 0) << i;
            EXPECT_EQ(std::memcmp(pCopy + 80, old.m_bytes + 40, 16), 0);
            for (int i = 96; i < 112; ++i)
                EXPECT_EQ(pCopy[i], 0) << i;
        }
        else
        {
            EXPECT_EQ(std::memcmp(pCopy + 72, old.m_bytes + 72, 40), 0);
        }
    }
    EXPECT_EQ(engine.Head(), nullptr);
}
} // namespace
