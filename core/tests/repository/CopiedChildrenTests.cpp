// Pairing the objects of a copied subtree with the copy's by position.
#include "common/KernelTestDoubles.h"
#include "core/repository/helpers/CopiedChildren.h"

namespace
{
class CopiedChildrenTest : public ktest::KernelFixture
{
protected:
    CSmartPtr<IZObject> Child(IZObject* in_pParent, ZObjectType in_type, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> child = Create(in_type, in_pszName);
        EXPECT_TRUE(in_pParent->AddChild(child.Get()));
        return child;
    }
};
} // namespace

TEST_F(CopiedChildrenTest, PairsByPositionAndNamesNothingWithoutAPair)
{
    CSmartPtr<IZObject> source = Create(ZObjectType_ActorMixer, L"Source");
    CSmartPtr<IZObject> copy = Create(ZObjectType_ActorMixer, L"Copy");
    CSmartPtr<IZObject> first = Child(source.Get(), ZObjectType_ActorMixer, L"First");
    CSmartPtr<IZObject> second = Child(source.Get(), ZObjectType_Sound, L"Second");
    CSmartPtr<IZObject> third = Child(source.Get(), ZObjectType_Sound, L"Third");
    CSmartPtr<IZObject> nested = Child(first.Get(), ZObjectType_Sound, L"Nested");
    CSmartPtr<IZObject> firstCopy = Child(copy.Get(), ZObjectType_ActorMixer, L"First");
    CSmartPtr<IZObject> secondCopy = Child(copy.Get(), ZObjectType_Sound, L"Second");
    CSmartPtr<IZObject> nestedCopy = Child(firstCopy.Get(), ZObjectType_Sound, L"Nested");

    const CopiedChildren children(*source, *copy);
    EXPECT_EQ(children.CopyOf(first->GetGuid()), firstCopy->GetGuid());
    EXPECT_EQ(children.CopyOf(second.Get()), secondCopy.Get());
    // The copy came out shorter; a grandchild, a stranger and the null GUID are no children.
    EXPECT_EQ(children.CopyOf(third->GetGuid()), GUID{});
    EXPECT_EQ(children.CopyOf(third.Get()), nullptr);
    EXPECT_EQ(children.CopyOf(nested->GetGuid()), GUID{});
    EXPECT_EQ(children.CopyOf(copy->GetGuid()), GUID{});
    EXPECT_EQ(children.CopyOf(GUID{}), GUID{});
    EXPECT_EQ(children.CopyOf(nullptr), nullptr);

    // Every descendant, parents before their children.
    const CopiedChildren descendants(*source, *copy, true);
    EXPECT_EQ(descendants.CopyOf(nested.Get()), nestedCopy.Get());
    EXPECT_EQ(descendants.CopyOf(second->GetGuid()), secondCopy->GetGuid());
    EXPECT_EQ(descendants.CopyOf(third.Get()), nullptr);
}
