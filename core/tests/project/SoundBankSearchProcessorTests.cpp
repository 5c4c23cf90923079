// The search criteria on bank content: events by the number of banks that include them, and
// banks that include an object; the content comes from the bank generation service's extractors.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/strings/GuidText.h"
#include "common/KernelTestDoubles.h"
#include "common/MixinTestDoubles.h"
#include "core/repository/search/SoundBankSearchProcessor.h"
#include "core/project/SoundBankSettings.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"

namespace
{
using ktest::Utf8;
using Processor = SoundBankSearchProcessor;

// What one bank holds: per map, the objects and the value their entry begins with.
using BankContent = std::array<std::map<const IZObject*, std::uint32_t>, ISoundBankExtractor::k_objectMapCount>;

class ContentExtractor final : public ISoundBankExtractor
{
public:
    ContentExtractor(const BankContent& in_content, int& io_alive, std::vector<std::uint32_t>& io_filters)
        : m_content(in_content), m_alive(io_alive), m_filters(io_filters)
    {
        ++m_alive;
    }
    void AddRef() override { ++m_refs; }
    void Release() override
    {
        if (--m_refs == 0)
            delete this;
    }
    bool Extract(std::uint32_t in_filterFlags, std::uint32_t, std::uint32_t) override
    {
        m_bExtracted = true;
        m_filters.push_back(in_filterFlags);
        return true;
    }
    bool FindObject(ObjectMap in_map, const IZObject* in_pObject, std::uint32_t& out_value) const override
    {
        // Content is only there once extracted.
        if (!m_bExtracted || in_map >= k_objectMapCount)
            return false;
        const auto it = m_content[in_map].find(in_pObject);
        if (it == m_content[in_map].end())
            return false;
        out_value = it->second;
        return true;
    }

private:
    ~ContentExtractor() override { --m_alive; }
    BankContent m_content;
    int& m_alive;
    std::vector<std::uint32_t>& m_filters;
    int m_refs = 1;
    bool m_bExtracted = false;
};

// Makes extractors from a table of contents and notes each request as "<bank> <platform Data1>".
class ContentBankManager : public ISoundBankManager
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    SoundBankSettings& GetSoundBankSettings() override { return m_settings; }
    ISoundBankExtractor* CreateSoundBankExtractor(IZObject* in_pBank, const GUID& in_platform) override
    {
        m_requests.push_back(Utf8(in_pBank->GetName()) + " " + std::to_string(in_platform.Data1));
        return new ContentExtractor(m_contents[in_pBank], m_alive, m_filters);
    }

    SoundBankSettings m_settings;
    std::map<const IZObject*, BankContent> m_contents;
    std::vector<std::string> m_requests;
    std::vector<std::uint32_t> m_filters;
    int m_alive = 0;
};

class SoundBankSearchTest : public ktest::KernelFixture
{
protected:
    static constexpr std::uint32_t kCriterionClass = 0x210010;

    SoundBankSearchTest()
    {
        m_classes.Declare(kCriterionClass, R"(<Property Name="EventsReferencedInOperator" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(kCriterionClass, R"(<Property Name="ObjectReferenced" Type="string"><DefaultValue></DefaultValue></Property>)");
        m_env.m_services.Serve(ServiceId::SoundBankManager, &m_banks);
        m_criterion = Create(ZObjectType_SearchCriteria, L"Criterion");
    }
    ~SoundBankSearchTest() override { m_env.m_services.Serve(ServiceId::SoundBankManager, nullptr); }

    void SetOperator(std::int16_t in_operator)
    {
        m_criterion->SetValue(PropertyDescriptor(GUID{}, ROString("EventsReferencedInOperator")), za::Variant(in_operator));
    }
    void SetReferenced(const CStdStr<wchar_t>& in_text)
    {
        m_criterion->SetValue(PropertyDescriptor(GUID{}, ROString("ObjectReferenced")), za::Variant(in_text.c_str()));
    }

    mtest::TestClasses m_classes;
    ContentBankManager m_banks;
    CSmartPtr<IZObject> m_criterion;
};

TEST_F(SoundBankSearchTest, EventsMatchByTheNumberOfBanksThatIncludeThem)
{
    CSmartPtr<IZObject> first = Create(ZObjectType_SoundBank, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_SoundBank, L"Second");
    CSmartPtr<IZObject> inNone = Create(ZObjectType_Event, L"InNone");
    CSmartPtr<IZObject> inOne = Create(ZObjectType_Event, L"InOne");
    CSmartPtr<IZObject> inTwo = Create(ZObjectType_Event, L"InTwo");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    // Only the event map counts: "InNone" in another map of a bank is still in no bank.
    m_banks.m_contents[first.Get()][ISoundBankExtractor::ObjectMap_Events] = {{inOne.Get(), 5}, {inTwo.Get(), 0}};
    m_banks.m_contents[first.Get()][ISoundBankExtractor::ObjectMap_Second] = {{inNone.Get(), 0}};
    m_banks.m_contents[second.Get()][ISoundBankExtractor::ObjectMap_Events] = {{inTwo.Get(), 0}};

    Processor processor(m_criterion.Get(), Processor::s_guidEventsReferencedInSoundBanks);
    processor.InitExecute();
    EXPECT_EQ(processor.GetExtractorCount(), 2u);
    const std::set<std::string> requests(m_banks.m_requests.begin(), m_banks.m_requests.end());
    EXPECT_EQ(requests, (std::set<std::string>{"First 0", "Second 0"})) << "once per bank, for no platform";

    struct Case
    {
        std::int16_t op;
        bool none, one, two;
    };
    const Case cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true},
                          {3, false, false, false}, {-1, false, false, false}};
    for (const Case& test : cases)
    {
        SetOperator(test.op);
        const GUID platform = ktest::MakeGuid(7);
        EXPECT_EQ(processor.Match(inNone.Get(), platform), test.none) << test.op;
        EXPECT_EQ(processor.Match(inOne.Get(), platform), test.one) << test.op;
        EXPECT_EQ(processor.Match(inTwo.Get(), platform), test.two) << test.op;
        EXPECT_FALSE(processor.Match(sound.Get(), platform)) << "not an event, " << test.op;
        EXPECT_FALSE(processor.Match(first.Get(), platform)) << "not an event, " << test.op;
        EXPECT_EQ(processor.GetCurrentPlatform(), GUID{});
    }
    EXPECT_EQ(m_banks.m_requests.size(), 2u) << "matching extracts nothing more";
    EXPECT_EQ(m_banks.m_filters, std::vector<std::uint32_t>(2, 1u)) << "events only";

    processor.TermExecute();
    EXPECT_EQ(m_banks.m_alive, 0) << "every extractor released";
    EXPECT_EQ(processor.GetExtractorCount(), 0u);
}

TEST_F(SoundBankSearchTest, BanksMatchWhenTheyIncludeTheNamedObject)
{
    CSmartPtr<IZObject> bank = Create(ZObjectType_SoundBank, L"Bank");
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Event");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    CSmartPtr<IZObject> marked = Create(ZObjectType_Sound, L"Marked");
    CSmartPtr<IZObject> absent = Create(ZObjectType_Sound, L"Absent");
    m_banks.m_contents[bank.Get()][ISoundBankExtractor::ObjectMap_Events] = {{event.Get(), 0}};
    m_banks.m_contents[bank.Get()][ISoundBankExtractor::ObjectMap_Third] = {{sound.Get(), 0}, {marked.Get(), 2}};

    Processor processor(m_criterion.Get(), Processor::s_guidSoundBanksReferencingObject);
    processor.InitExecute();
    EXPECT_TRUE(m_banks.m_requests.empty()) << "this criterion extracts per tested bank";
    const GUID platform = ktest::MakeGuid(7);
    const auto textOf = [](const CSmartPtr<IZObject>& in_object) {
        return StringHelp::ConvertDvGuidToString(in_object->GetGuid());
    };
    struct Case
    {
        const char* what;
        CStdStr<wchar_t> referenced;
        bool bMatch;
    };
    const Case cases[] = {
        {"an included event", textOf(event), true},
        {"an object of another map", textOf(sound), true},
        {"an entry that does not begin with 0", textOf(marked), false},
        {"an object the bank lacks", textOf(absent), false},
        {"empty", L"", false},
        {"no GUID", L"Sound", false},
        {"a GUID of no object", StringHelp::ConvertDvGuidToString(ktest::MakeGuid(99)), false},
    };
    for (const Case& test : cases)
    {
        SetReferenced(test.referenced);
        EXPECT_EQ(processor.Match(bank.Get(), platform), test.bMatch) << test.what;
        EXPECT_FALSE(processor.Match(event.Get(), platform)) << "not a bank: " << test.what;
    }
    EXPECT_EQ(m_banks.m_requests, std::vector<std::string>(4, "Bank 7")) << "one extraction per bank tested";
    EXPECT_EQ(m_banks.m_filters, std::vector<std::uint32_t>(4, 3u));
    EXPECT_EQ(m_banks.m_alive, 0) << "released after each test";
    processor.TermExecute();

    EXPECT_TRUE(Processor::DoesSupportOperation(Processor::s_guidEventsReferencedInSoundBanks));
    EXPECT_TRUE(Processor::DoesSupportOperation(Processor::s_guidSoundBanksReferencingObject));
    EXPECT_FALSE(Processor::DoesSupportOperation(ktest::MakeGuid(1)));
    const Processor other(m_criterion.Get(), ktest::MakeGuid(1));
    SetReferenced(textOf(event));
    EXPECT_FALSE(other.Match(bank.Get(), platform));
}
} // namespace
