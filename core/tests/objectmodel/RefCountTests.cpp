#include "core/objectmodel/RefCountBase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ZObjectSmartPtr.h"

namespace
{
class Probe : public RefCountBase<IRefCount>
{
public:
    explicit Probe(std::vector<std::string>& io_journal) : m_journal(io_journal) {}
    Probe(const Probe& in_other) : RefCountBase<IRefCount>(in_other), m_journal(in_other.m_journal) {}
    ~Probe() override { m_journal.push_back("destroyed"); }
    void OnFinalRelease() override { m_journal.push_back("final"); }

    std::vector<std::string>& m_journal;
};

// An object interface that no stand-in implements.
class IZOtherKind : public IZObject
{
};

class KernelObjects : public ktest::KernelFixture
{
};
} // namespace

TEST(RefCount, CountsAndFinalisesOnceBeforeTheDestructor)
{
    std::vector<std::string> journal;
    auto* pProbe = new Probe(journal);
    EXPECT_EQ(pProbe->GetRefCount(), 1);
    EXPECT_EQ(pProbe->AddRef(), 2u);
    EXPECT_EQ(pProbe->Release(), 1u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pProbe->Release(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"final", "destroyed"}));
}

TEST(RefCount, ACopyStartsWithItsOwnSingleReference)
{
    std::vector<std::string> journal;
    auto* pOriginal = new Probe(journal);
    pOriginal->AddRef();
    pOriginal->AddRef();
    auto* pCopy = new Probe(*pOriginal);
    EXPECT_EQ(pCopy->GetRefCount(), 1);
    EXPECT_EQ(pCopy->Release(), 0u);
    EXPECT_EQ(pOriginal->GetRefCount(), 3);
    pOriginal->Release();
    pOriginal->Release();
    pOriginal->Release();
}

TEST(SmartPtr, TakesOverCopiesAndReleases)
{
    std::vector<std::string> journal;
    CSmartPtr<Probe> held;
    held.Release(); // nothing held: nothing happens
    held.Attach(new Probe(journal));
    EXPECT_EQ(held->GetRefCount(), 1);
    {
        CSmartPtr<Probe> copy = held;
        EXPECT_EQ(held->GetRefCount(), 2);
        std::set<CSmartPtr<Probe>, CSmartPtrLess> set{held, copy};
        EXPECT_EQ(set.size(), 1u);
    }
    EXPECT_EQ(held->GetRefCount(), 1);
    held.Release();
    EXPECT_FALSE(held);
    EXPECT_EQ(journal.back(), "destroyed");
}

TEST_F(KernelObjects, TypedPointersKeepTheirValueWhenTheObjectIsOfAnotherKind)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    TypedZObjectSmartPtr<IZObject> typed;
    ASSERT_TRUE(typed.SetFromGuid(sound->GetGuid()));
    EXPECT_EQ(typed.Get(), sound.Get());

    // An interface the object does not implement: the given reference is released.
    TypedZObjectSmartPtr<IZOtherKind> multi;
    auto count = [&] {
        sound->AddRef();
        return sound->Release();
    };
    const std::uint32_t before = count();
    EXPECT_FALSE(multi.SetFromGuid(sound->GetGuid()));
    EXPECT_FALSE(multi);
    EXPECT_EQ(count(), before);

    EXPECT_FALSE(typed.SetFromGuid(GUID{}));
    EXPECT_FALSE(typed.SetFromGuid(ktest::MakeGuid(12345)));
    EXPECT_FALSE(typed.Assign(nullptr));
    EXPECT_EQ(typed.Get(), sound.Get());
}
