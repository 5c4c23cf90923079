#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/ObjectHandlerTestSupport.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "core/objects/music/IZMusicSegment.h"
#include "persist/handlers/MusicCuePersistHandler.h"
#include "persist/handlers/MusicPlaylistItemPersistHandler.h"
#include "persist/handlers/MusicRndSeqContainerPersistHandler.h"
#include "persist/handlers/MusicSegmentPersistHandler.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr std::int16_t kGroupItem = 0;
constexpr std::int16_t kSegmentItem = 1;

std::string PlaylistGuidText(unsigned in_value)
{
    char text[64];
    std::snprintf(text, sizeof text, "{%08X-0000-0000-0000-000000000000}", in_value);
    return text;
}

// An object element with the GUID 0x<in_id>, holding the content.
std::string PlaylistObjectElement(const char* in_szName, unsigned in_id, const std::string& in_content = {})
{
    return std::string("<") + in_szName + " Name=\"N" + std::to_string(in_id) + "\" ID=\"" + PlaylistGuidText(in_id) +
           "\">" + in_content + "</" + in_szName + ">";
}

std::string ItemTypeProperty(int in_type)
{
    return "<PropertyList><Property Name=\"PlaylistItemType\" Type=\"int16\" Value=\"" + std::to_string(in_type) +
           "\"/></PropertyList>";
}

std::string SegmentRefTo(unsigned in_id)
{
    return "<SegmentRef Name=\"S\" ID=\"" + PlaylistGuidText(in_id) + "\"/>";
}

// The item class's kind, as the class description gives it, so that it is stored and read back.
class PlaylistItemClassDefaults final : public IDefaultValueSets
{
public:
    PlaylistItemClassDefaults()
    {
        m_set.Attach(new PlainPropertySet<1>());
        m_set->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_set->SetValue(PropertyDescriptor(GUID{}, ROString("PlaylistItemType")), za::Variant(std::int16_t(0)));
        m_set->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    void FindDefaultSets(std::uint32_t in_classId, CSmartPtr<IPropertySet>& out_project,
                         CSmartPtr<IPropertySet>& out_declared) const override
    {
        if (in_classId == GetZObjectTypeInfo(ZObjectType_MusicPlaylistItem)->ClassId())
            out_project = out_declared = m_set.Get();
    }

private:
    CSmartPtr<PlainPropertySet<1>> m_set;
    KernelSeam<IDefaultValueSets>::Scoped m_slot{*this};
};

class MusicPlaylistHandlersTest : public otest::ObjectHandlersTest
{
protected:
    MusicPlaylistHandlersTest()
    {
        UseClasses({L"MusicPlaylistContainer", L"MusicPlaylistItem", L"MusicSegment", L"MusicCue"});
        m_scope.Add(new MusicRndSeqContainerPersistHandler());
        m_scope.Add(new MusicPlaylistItemPersistHandler());
        m_scope.Add(new MusicSegmentPersistHandler());
        m_scope.Add(new MusicCuePersistHandler());
    }

    static IZMusicPlaylistItem* Item(IZObject* in_pItem) { return dynamic_cast<IZMusicPlaylistItem*>(in_pItem); }
    // A new item of the kind under the parent (none for null), playing the segment when given.
    static CSmartPtr<IZObject> AddItem(IZObject* in_pParent, unsigned in_id, std::int16_t in_kind,
                                       const IZObject* in_pSegment = nullptr)
    {
        auto item = otest::NewObject<IZObject>(ZObjectType_MusicPlaylistItem, GUID{in_id});
        item->SetValue(PropertyDescriptor(GUID{}, ROString("PlaylistItemType")), za::Variant(in_kind));
        if (in_pSegment != nullptr)
            Item(item.Get())->SetSegment(in_pSegment->GetGuid(), in_pSegment->GetName());
        if (in_pParent != nullptr)
        {
            EXPECT_TRUE(in_pParent->AddChild(item.Get()));
        }
        return item;
    }
    CSmartPtr<IZMusicRndSeqContainer> LoadContainer(const std::string& in_xml,
                                                    PersistResult in_expected = PersistResult::Ok)
    {
        const CSmartPtr<IPersistable> loaded = Load("MusicPlaylistContainer", in_xml, in_expected);
        return CSmartPtr<IZMusicRndSeqContainer>(dynamic_cast<IZMusicRndSeqContainer*>(loaded.Get()));
    }
    // The log entries of that name.
    std::size_t Logged(const std::string& in_name) const
    {
        std::size_t count = 0;
        for (const std::string& entry : m_log.m_entries)
            count += entry.rfind(in_name + "|", 0) == 0 ? 1 : 0;
        return count;
    }
    // Item GUIDs (their numbers) of the tree below the item, depth first, with the segment each plays.
    static void Walk(IZObject* in_pItem, std::vector<std::pair<unsigned, unsigned>>& out_tree)
    {
        const CSmartPtr<IZMusicSegment> segment = Item(in_pItem)->GetSegment();
        out_tree.emplace_back(in_pItem->GetGuid().Data1, segment ? segment->GetGuid().Data1 : 0u);
        for (std::uint32_t i = 0; i < in_pItem->GetChildCount(); ++i)
            Walk(in_pItem->GetChildList()[i], out_tree);
    }

    PlaylistItemClassDefaults m_itemClass;
};
} // namespace

// Container > segments and a nested playlist (groups within groups, segment items in an order
// that is not the children's): saved, loaded and saved again, it is the same and the schema takes
// it; each item comes back in its place with its kind and its segment.
TEST_F(MusicPlaylistHandlersTest, ANestedPlaylistComesBackInItsOrderWithItsSegments)
{
    auto container = otest::NewObject<IZMusicRndSeqContainer>(ZObjectType_MusicPlaylistContainer, GUID{0x100});
    container->SetName(L"Playlist");
    auto intro = otest::NewObject<IZObject>(ZObjectType_MusicSegment, GUID{0x201});
    intro->SetName(L"Intro");
    auto loop = otest::NewObject<IZObject>(ZObjectType_MusicSegment, GUID{0x202});
    loop->SetName(L"Loop");
    ASSERT_TRUE(container->AddChild(intro.Get()));
    ASSERT_TRUE(container->AddChild(loop.Get()));

    auto root = AddItem(nullptr, 0x300, kGroupItem);
    container->SetPlaylistRoot(root.Get());
    AddItem(root.Get(), 0x301, kSegmentItem, loop.Get());
    auto group = AddItem(root.Get(), 0x302, kGroupItem);
    AddItem(group.Get(), 0x303, kSegmentItem, intro.Get());
    auto inner = AddItem(group.Get(), 0x304, kGroupItem);
    AddItem(inner.Get(), 0x305, kSegmentItem, loop.Get());
    AddItem(group.Get(), 0x306, kSegmentItem, intro.Get());

    container->GetShortId(true);
    const std::string saved = Save("MusicPlaylistContainer", container.Get());
    EXPECT_EQ("", otest::SchemaRefusal(saved)) << saved;
    EXPECT_NE(std::string::npos, saved.find("</Playlist>\n</MusicPlaylistContainer>")) << "the playlist is last: " << saved;
    EXPECT_NE(std::string::npos, saved.find("<SegmentRef Name=\"Loop\" ID=\"" + PlaylistGuidText(0x202) + "\"/>")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("WorkUnitID")) << saved;
    container->Delete();

    auto loaded = LoadContainer(saved);
    ASSERT_TRUE(loaded);
    auto loadedRoot = loaded->GetPlaylistRoot();
    ASSERT_TRUE(loadedRoot);
    std::vector<std::pair<unsigned, unsigned>> tree;
    Walk(loadedRoot.Get(), tree);
    EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{
                  {0x300, 0}, {0x301, 0x202}, {0x302, 0}, {0x303, 0x201}, {0x304, 0}, {0x305, 0x202}, {0x306, 0x201}}),
              tree);
    EXPECT_EQ(kSegmentItem, Item(loadedRoot->GetChildList()[0])->GetPlaylistItemType());
    EXPECT_EQ(0u, Logged("MusicPlaylistNoRoot"));
    // The playlist is written again as it was (the whole container's byte-identity is checked
    // with the segments' cue settings declared, in the music hierarchy round trip).
    const std::string again = Save("MusicPlaylistContainer", loaded.Get());
    EXPECT_EQ(saved.substr(saved.find("<Playlist>")), again.substr(again.find("<Playlist>")));
    loaded->Delete();
}

// What is written: no "Playlist" without a root; "SegmentRef" only for a segment item with a segment.
TEST_F(MusicPlaylistHandlersTest, OnlyARootAndASegmentItemsSegmentAreWritten)
{
    auto container = otest::NewObject<IZMusicRndSeqContainer>(ZObjectType_MusicPlaylistContainer, GUID{0x110});
    auto segment = otest::NewObject<IZObject>(ZObjectType_MusicSegment, GUID{0x210});
    ASSERT_TRUE(container->AddChild(segment.Get()));
    container->SetPlaylistRoot(nullptr);
    const std::string bare = Save("MusicPlaylistContainer", container.Get());
    EXPECT_EQ(std::string::npos, bare.find("Playlist>")) << bare;

    struct Case
    {
        std::int16_t kind;
        bool bSegment;
        bool bWritten;
    };
    for (const Case& c : {Case{kGroupItem, true, false}, Case{kSegmentItem, false, false}, Case{kSegmentItem, true, true},
                          Case{2, true, false}})
    {
        SCOPED_TRACE(c.kind);
        auto item = AddItem(nullptr, 0x310, c.kind, c.bSegment ? segment.Get() : nullptr);
        const std::string text = Save("MusicPlaylistItem", item.Get());
        EXPECT_EQ(c.bWritten, text.find("<SegmentRef") != std::string::npos) << text;
        item->Delete();
    }

    // Either element on an object of another kind is refused.
    htest::MemoryWriter writer;
    EXPECT_EQ(PersistResult::InvalidObject, Handler("MusicPlaylistContainer").SaveChildElement(L"Playlist", segment.Get(), &writer));
    EXPECT_EQ(PersistResult::InvalidObject, Handler("MusicPlaylistItem").SaveChildElement(L"SegmentRef", segment.Get(), &writer));
    container->Delete();
}

// A root that cannot be had leaves the container without one: it loads on (the reader after
// "Playlist"), the loss is logged and the check after loading gives it an empty root.
TEST_F(MusicPlaylistHandlersTest, ARootThatFailsToLoadIsDroppedAndTheContainerGetsAnEmptyOne)
{
    const std::string badProperty = "<PropertyList><Property Name=\"X\" Type=\"nosuchtype\" Value=\"1\"/></PropertyList>";
    struct Case
    {
        const char* label;
        std::string content;
        std::size_t dropped;
    };
    const Case cases[] = {
        {"no playlist", "", 0},
        {"unknown property type", "<Playlist>" + PlaylistObjectElement("MusicPlaylistItem", 0x320, badProperty) + "</Playlist>", 1},
        {"not an item", "<Playlist>" + PlaylistObjectElement("MusicSegment", 0x321) + "</Playlist>", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        m_log.m_entries.clear();
        auto loaded = LoadContainer(PlaylistObjectElement("MusicPlaylistContainer", 0x120, c.content + "<Comment>after</Comment>"));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(L"after", loaded->GetNotes()) << "the reader stands after the playlist";
        auto root = loaded->GetPlaylistRoot();
        ASSERT_TRUE(root) << "an empty root after the load";
        EXPECT_EQ(0u, root->GetChildCount());
        EXPECT_NE(0x320u, root->GetGuid().Data1);
        EXPECT_EQ(1u, Logged("MusicPlaylistNoRoot"));
        EXPECT_EQ(c.dropped, Logged("UnloadedListElement"));
        loaded->Delete();
    }

    // A "Playlist" holding no element nothing reads fails the container.
    for (const char* playlist : {"<Playlist/>", "<Playlist></Playlist>", "<Playlist><Bogus/></Playlist>"})
    {
        SCOPED_TRACE(playlist);
        auto failed = LoadContainer(PlaylistObjectElement("MusicPlaylistContainer", 0x121, playlist), PersistResult::UnknownElement);
        if (failed)
            failed->Delete();
    }
}

// "SegmentRef" is read in any item; an id that names no segment leaves the item without one, and
// the check after loading discards such a segment item.
TEST_F(MusicPlaylistHandlersTest, ASegmentReferenceIsReadInAnyItemAndAMissingOneDiscardsTheItem)
{
    const std::string segments = "<ChildrenList>" + PlaylistObjectElement("MusicSegment", 0x230) + "</ChildrenList>";
    const std::string items =
        PlaylistObjectElement("MusicPlaylistItem", 0x331, ItemTypeProperty(kSegmentItem) + SegmentRefTo(0x230)) +
        PlaylistObjectElement("MusicPlaylistItem", 0x332, ItemTypeProperty(kSegmentItem) + SegmentRefTo(0x999)) +
        PlaylistObjectElement("MusicPlaylistItem", 0x333, ItemTypeProperty(kGroupItem) + SegmentRefTo(0x230));
    const std::string root =
        PlaylistObjectElement("MusicPlaylistItem", 0x330, ItemTypeProperty(kGroupItem) + "<ChildrenList>" + items + "</ChildrenList>");

    auto loaded = LoadContainer(PlaylistObjectElement("MusicPlaylistContainer", 0x130, segments + "<Playlist>" + root + "</Playlist>"));
    ASSERT_TRUE(loaded);
    auto loadedRoot = loaded->GetPlaylistRoot();
    ASSERT_TRUE(loadedRoot);
    std::vector<std::pair<unsigned, unsigned>> tree;
    Walk(loadedRoot.Get(), tree);
    EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{{0x330, 0}, {0x331, 0x230}, {0x333, 0}}), tree);
    EXPECT_EQ(1u, Logged("MusicPlaylistItemSegmentReferenceMissing"));
    loaded->Delete();

    // Read by the item itself: a group takes the reference when its id names a segment.
    auto segment = otest::NewObject<IZObject>(ZObjectType_MusicSegment, GUID{0x231});
    const CSmartPtr<IPersistable> group =
        Load("MusicPlaylistItem", PlaylistObjectElement("MusicPlaylistItem", 0x341, ItemTypeProperty(kGroupItem) + SegmentRefTo(0x231)));
    ASSERT_TRUE(group);
    auto* pGroup = dynamic_cast<IZMusicPlaylistItem*>(group.Get());
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ(segment.Get(), pGroup->GetSegment().Get());
    pGroup->Delete();
    segment->Delete();
}
