// Blend containers, their blend tracks and associations: the track list with undo, the
// association limit and brackets, the boxes a track keeps along its game parameter, the game
// parameter's replacement and range changes, load repairs, copies and child removal.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objects/containers/IZLayerContainer.h"
#include "core/objects/containers/ZLayerContainer.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
constexpr std::int32_t kL = IZLayerAssoc::Edge_Left;
constexpr std::int32_t kR = IZLayerAssoc::Edge_Right;

const ROString& CrossfadingName()
{
    static const ROString s_name("EnableCrossFading");
    return s_name;
}

const ROString& InputName()
{
    static const ROString s_name("LayerCrossFadeControlInput");
    return s_name;
}

// A game parameter whose range the test sets.
class RangedInput : public mtest::TestGameParameter
{
public:
    void GetRange(double& out_min, double& out_max) const override
    {
        out_min = m_min;
        out_max = m_max;
    }
    double m_min = 0.0;
    double m_max = 100.0;
};

class Blend : public ktest::KernelFixture
{
protected:
    Blend()
    {
        const std::uint32_t track = mtest::ClassIdOf<ZObjectType_BlendTrack>();
        m_classes.Declare(track, R"(<Property Name="EnableCrossFading" Type="bool" DisplayName="Enable Crossfading">)"
                                 R"(<DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(track, R"(<Reference Name="LayerCrossFadeControlInput"/>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_BlendContainer>(),
                          R"(<Property Name="InitialDelay" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                          R"(<Property Name="Inclusion" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(LayerNotify::rosLayerNotifications, NotifyHandler(this, &Blend::OnLayerNote));
        m_container = Create(ZObjectType_BlendContainer, L"Blend");
        m_pContainer = dynamic_cast<IZLayerContainer*>(m_container.Get());
        m_input = Make<RangedInput>(L"Speed");
    }
    ~Blend() override
    {
        m_pNotify->Unregister(LayerNotify::rosLayerNotifications, NotifyHandler(this, &Blend::OnLayerNote));
        m_children.clear();
        m_tracks.clear();
        m_container.Reset();
        m_input.Reset();
        m_pUndo->Destroy();
    }

    IZLayer* AddTrack(const wchar_t* in_pszName, bool in_bInput = true)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_BlendTrack, in_pszName);
        auto* pTrack = dynamic_cast<IZLayer*>(object.Get());
        EXPECT_NE(pTrack, nullptr);
        m_pContainer->AddLayer(static_cast<std::size_t>(-1), pTrack);
        if (in_bInput)
        {
            EXPECT_TRUE(object->SetReference(PropertyDescriptor(GUID{}, InputName()), m_input->GetGuid(), L"Speed"));
            EXPECT_TRUE(object->SetValue(PropertyDescriptor(GUID{}, CrossfadingName()), za::Variant(true)));
        }
        m_tracks.push_back(object);
        return pTrack;
    }
    mtest::TimedSound* AddChild(const wchar_t* in_pszName, IZObject* in_pParent = nullptr)
    {
        CSmartPtr<mtest::TimedSound> child = Make<mtest::TimedSound>(in_pszName);
        EXPECT_TRUE((in_pParent ? in_pParent : m_container.Get())->AddChild(child.Get()));
        m_children.push_back(child);
        return child.Get();
    }
    CSmartPtr<IZLayerAssoc> Associate(IZLayer* in_pTrack, IZObject* in_pChild)
    {
        CSmartPtr<IZLayerAssoc> assoc;
        in_pTrack->CreateAssoc(assoc, in_pChild->GetName(), in_pChild->GetGuid());
        return assoc;
    }
    static std::pair<double, double> Edges(const IZLayerAssoc* in_pAssoc)
    {
        return {in_pAssoc->GetEdgePos(kL), in_pAssoc->GetEdgePos(kR)};
    }
    std::vector<CSmartPtr<IZLayerAssoc>> AssocsOf(const IZLayer* in_pTrack) const
    {
        std::vector<CSmartPtr<IZLayerAssoc>> assocs;
        in_pTrack->GetAssocs(assocs);
        return assocs;
    }
    std::vector<std::string> Undos() const { return ktest::UndoNamesOf(*m_pUndo); }

public:
    void OnLayerNote(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        const NotifyData* pPayload = in_pItem->GetPayload();
        if (const auto* pBrace = dynamic_cast<const LayerNotify::LayerAssocMultipleChangesBraceNotifyParam*>(pPayload))
            line = pBrace->m_bBegin ? "(" : ")";
        else if (const auto* pLayer = dynamic_cast<const LayerNotify::LayerAddedOrRemovedNotifyParam*>(pPayload))
            line += " " + std::to_string(pLayer->m_index) + " " + ktest::Utf8(pLayer->m_pLayer->GetName());
        if (line != "CrossfadingBoxMoved")
            m_layerNotes.push_back(line);
    }

protected:
    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_container;
    IZLayerContainer* m_pContainer = nullptr;
    CSmartPtr<RangedInput> m_input;
    std::vector<CSmartPtr<IZObject>> m_tracks;
    std::vector<CSmartPtr<mtest::TimedSound>> m_children;
    std::vector<std::string> m_layerNotes;
};
} // namespace

TEST_F(Blend, TheFactoryMakesTheThreeClasses)
{
    ASSERT_NE(m_pContainer, nullptr);
    EXPECT_EQ(ktest::Utf8(m_container->GetTypeName()), "BlendContainer");
    EXPECT_EQ(m_container->GetClassId(), 0x1D0010u);
    IZLayer* pTrack = AddTrack(L"Track", false);
    ASSERT_NE(pTrack, nullptr);
    EXPECT_EQ(ktest::Utf8(pTrack->GetTypeName()), "BlendTrack");
    EXPECT_FALSE(pTrack->SupportsPlatformLinking());
    CSmartPtr<IZObject> assoc = Create(ZObjectType_LayerAssoc);
    EXPECT_NE(dynamic_cast<IZLayerAssoc*>(assoc.Get()), nullptr);
    EXPECT_TRUE(assoc->SupportsPlatformLinking());
    std::vector<CSmartPtr<IZObject>> children;
    m_container->GetChildren(children);
    EXPECT_TRUE(children.empty()) << "tracks are owned, not children";
    EXPECT_EQ(pTrack->GetOwner(), m_container.Get());

    // Undeclared properties are refused as on any object.
    EXPECT_FALSE(pTrack->SetValue(PropertyDescriptor(GUID{}, ROString("Bogus")), za::Variant(1.0)));
    EXPECT_FALSE(assoc->SetValue(PropertyDescriptor(GUID{}, ROString("Bogus")), za::Variant(1.0)));
}

TEST_F(Blend, AddingATrackPastTheEndRecordsAndAnnouncesTheFinalIndex)
{
    CSmartPtr<IZObject> first = Create(ZObjectType_BlendTrack, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_BlendTrack, L"Second");
    CSmartPtr<IZObject> stranger = Create(ZObjectType_BlendTrack, L"Stranger");
    m_pContainer->AddLayer(0, dynamic_cast<IZLayer*>(first.Get()));
    m_layerNotes.clear();
    m_pContainer->AddLayer(7, dynamic_cast<IZLayer*>(second.Get()));
    EXPECT_EQ(m_layerNotes, std::vector<std::string>{"LayerAdded 1 Second"});
    EXPECT_EQ(Undos().front(), "Add Blend Track");

    m_layerNotes.clear();
    const std::size_t steps = Undos().size();
    m_pContainer->RemoveLayer(dynamic_cast<IZLayer*>(stranger.Get()));
    EXPECT_TRUE(m_layerNotes.empty());
    EXPECT_EQ(Undos().size(), steps);

    ASSERT_TRUE(m_pUndo->Undo(1));
    std::vector<CSmartPtr<IZLayer>> layers;
    m_pContainer->GetLayers(layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(second->GetOwner(), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    m_pContainer->GetLayers(layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].Get(), second.Get());
}

TEST_F(Blend, ATrackHoldsAtMost128AssociationsAndLogsTheRefusalWhileLoading)
{
    IZLayer* pTrack = AddTrack(L"Track", false);
    mtest::TimedSound* pChild = AddChild(L"A");
    EXPECT_EQ(pTrack->AddAssoc(0, nullptr), IZLayer::Add_Null);
    for (int i = 0; i < 127; ++i)
        ASSERT_TRUE(Associate(pTrack, pChild));
    EXPECT_TRUE(pTrack->CanAddAssocs(1));
    ASSERT_TRUE(Associate(pTrack, pChild));
    EXPECT_FALSE(pTrack->CanAddAssocs(1));

    CSmartPtr<IZObject> extra = Create(ZObjectType_LayerAssoc);
    const std::size_t steps = Undos().size();
    m_layerNotes.clear();
    EXPECT_EQ(pTrack->AddAssoc(0, dynamic_cast<IZLayerAssoc*>(extra.Get())), IZLayer::Add_Full);
    EXPECT_EQ(AssocsOf(pTrack).size(), 128u);
    EXPECT_EQ(Undos().size(), steps);
    EXPECT_TRUE(m_layerNotes.empty());
    EXPECT_EQ(extra->GetOwner(), nullptr);

    pTrack->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_FALSE(Associate(pTrack, pChild));
    pTrack->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{"Blend track '\\Track' contains too many associations. 'A' could not "
                                                    "be associated to that blend track."});
}

TEST_F(Blend, AssociationsAddedInOneBracketAreOneUndoStepInOneBracePair)
{
    IZLayer* pTrack = AddTrack(L"Track");
    std::vector<mtest::TimedSound*> children{AddChild(L"A"), AddChild(L"B"), AddChild(L"C")};
    const std::size_t steps = Undos().size();
    m_layerNotes.clear();
    pTrack->BeginMultipleChanges();
    for (mtest::TimedSound* pChild : children)
        ASSERT_TRUE(Associate(pTrack, pChild));
    pTrack->EndMultipleChanges();

    const std::vector<std::string> undos = Undos();
    ASSERT_EQ(undos.size(), steps + 1);
    EXPECT_EQ(undos.front(), "Create Blend Track Association(s)");
    int depth = 0;
    for (std::size_t i = 0; i < m_layerNotes.size(); ++i)
    {
        depth += m_layerNotes[i] == "(" ? 1 : m_layerNotes[i] == ")" ? -1 : 0;
        if (i + 1 < m_layerNotes.size())
        {
            EXPECT_GT(depth, 0) << "one outer pair around everything, at " << i;
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(std::count(m_layerNotes.begin(), m_layerNotes.end(), "AssocAdded"), 3);
#ifdef NDEBUG
    // An unbalanced end asserts in debug builds; otherwise it changes nothing.
    const std::size_t notes = m_layerNotes.size();
    pTrack->EndMultipleChanges();
    EXPECT_EQ(m_layerNotes.size(), notes);
    EXPECT_EQ(Undos().size(), steps + 1);
#endif

    // The first box could not be placed: one spread at the end puts the three end to end.
    const auto assocs = AssocsOf(pTrack);
    ASSERT_EQ(assocs.size(), 3u);
    EXPECT_DOUBLE_EQ(Edges(assocs[0].Get()).second, 100.0 / 3);
    EXPECT_DOUBLE_EQ(Edges(assocs[2].Get()).first, 200.0 / 3);
    EXPECT_DOUBLE_EQ(Edges(assocs[2].Get()).second, 100);

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(AssocsOf(pTrack).empty());
}

TEST_F(Blend, AFirstBoxSpansTheRangeAndTheNextIsPlacedBesideIt)
{
    IZLayer* pTrack = AddTrack(L"Track");
    CSmartPtr<IZLayerAssoc> first = Associate(pTrack, AddChild(L"A"));
    EXPECT_EQ(Edges(first.Get()), (std::pair<double, double>{0, 100}));
    EXPECT_EQ(first->GetFadingPos(kL), 0);
    EXPECT_EQ(first->GetFadingPos(kR), 100);
    EXPECT_TRUE(first->IsBoxInfoValid());

    CSmartPtr<IZLayerAssoc> second = Associate(pTrack, AddChild(L"B"));
    EXPECT_GT(second->GetEdgePos(kL), first->GetEdgePos(kL));
    EXPECT_LE(second->GetEdgePos(kR), 100);
    EXPECT_DOUBLE_EQ(first->GetFadingPos(kR), second->GetEdgePos(kL)) << "the automatic fade follows the overlap";

    // Removing the box lets the neighbour's automatic fade return to its edge.
    EXPECT_EQ(pTrack->RemoveAssoc(second.Get()), 1u);
    EXPECT_EQ(first->GetFadingPos(kR), first->GetEdgePos(kR));
    EXPECT_EQ(second->GetOwner(), nullptr);
    EXPECT_EQ(pTrack->RemoveAssoc(second.Get()), IZLayer::kNotFound);
}

TEST_F(Blend, ADragInOneBatchIsOneEdgeMoveThatRestoresThePositionBeforeIt)
{
    IZLayer* pTrack = AddTrack(L"Track");
    CSmartPtr<IZLayerAssoc> assoc = Associate(pTrack, AddChild(L"A"));
    const std::size_t steps = Undos().size();
    assoc->BeginChanges();
    for (int i = 1; i <= 50; ++i)
    {
        double position = i;
        pTrack->MoveEdge(assoc.Get(), kL, position, 0.0);
        ASSERT_EQ(position, i);
    }
    assoc->EndChanges();
#ifdef NDEBUG
    assoc->EndChanges(); // unbalanced: asserts in debug builds, ignored otherwise
#endif
    EXPECT_EQ(assoc->GetEdgePos(kL), 50);
    std::vector<std::string> undos = Undos();
    undos.resize(undos.size() - steps); // latest first
    EXPECT_EQ(std::count(undos.begin(), undos.end(), "Move Audio Block Edge"), 1) << "one event per moved point";
    EXPECT_EQ(undos.size(), 2u) << "the edge and its fade point";
    ASSERT_TRUE(m_pUndo->Undo(static_cast<std::uint32_t>(undos.size())));
    EXPECT_EQ(assoc->GetEdgePos(kL), 0);
}

TEST_F(Blend, ClearingTheGameParameterTurnsCrossfadingOffAndInvalidatesEveryBoxUntilUndone)
{
    IZLayer* pTrack = AddTrack(L"Track");
    CSmartPtr<IZLayerAssoc> a = Associate(pTrack, AddChild(L"A"));
    CSmartPtr<IZLayerAssoc> b = Associate(pTrack, AddChild(L"B"));
    EXPECT_EQ(ktest::Utf8(pTrack->GetDynamicName()), "Crossfading Blend Track: Speed");
    ASSERT_TRUE(pTrack->IsCrossfadingActive());
    m_layerNotes.clear();

    ASSERT_TRUE(pTrack->SetReference(PropertyDescriptor(GUID{}, InputName()), GUID{}, L""));
    EXPECT_FALSE(pTrack->IsCrossfadingEnabled());
    EXPECT_FALSE(a->IsBoxInfoValid());
    EXPECT_FALSE(b->IsBoxInfoValid());
    EXPECT_EQ(ktest::Utf8(pTrack->GetDynamicName()), "Crossfading Blend Track: No Game Parameter");
    EXPECT_NE(std::find(m_layerNotes.begin(), m_layerNotes.end(), "CrossfadingGameParamChanged"), m_layerNotes.end());
    EXPECT_NE(std::find(m_layerNotes.begin(), m_layerNotes.end(), "EnableCrossfadingChanged"), m_layerNotes.end());

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(pTrack->IsCrossfadingActive());
    EXPECT_TRUE(a->IsBoxInfoValid());
    EXPECT_TRUE(b->IsBoxInfoValid());
}

TEST_F(Blend, TogglingCrossfadingIsOneStepNamedAfterTheProperty)
{
    IZLayer* pTrack = AddTrack(L"Track", false);
    ASSERT_TRUE(pTrack->SetValue(PropertyDescriptor(GUID{}, CrossfadingName()), za::Variant(true)));
    EXPECT_EQ(Undos().front(), "Change Enable Crossfading");
    EXPECT_FALSE(pTrack->IsCrossfadingActive()) << "no game parameter";
    EXPECT_TRUE(pTrack->IsCrossfadingEnabled());
}

TEST_F(Blend, ARangeChangeRescalesOrClipsTheBoxes)
{
    IZLayer* pTrack = AddTrack(L"Track");
    Associate(pTrack, AddChild(L"A"));
    Associate(pTrack, AddChild(L"B"));
    std::vector<std::pair<double, double>> before;
    for (const auto& assoc : AssocsOf(pTrack))
        before.push_back(Edges(assoc.Get()));

    const double oldMin = 0, oldMax = 100, newMin = 0, newMax = 1000, none = 0;
    pTrack->OnControlInputRangeChanged(&oldMin, &oldMax, &newMin, &newMax, 1);
    const auto scaled = AssocsOf(pTrack);
    for (std::size_t i = 0; i < scaled.size(); ++i)
    {
        EXPECT_DOUBLE_EQ(Edges(scaled[i].Get()).first, before[i].first * 10);
        EXPECT_DOUBLE_EQ(Edges(scaled[i].Get()).second, before[i].second * 10);
    }
    // From a range of no width there is nothing to scale by.
    pTrack->OnControlInputRangeChanged(&none, &none, &newMin, &oldMax, 1);
    EXPECT_DOUBLE_EQ(Edges(scaled[1].Get()).second, before[1].second * 10);

    const double clipMax = before[0].second * 10;
    pTrack->OnControlInputRangeChanged(&newMin, &newMax, &newMin, &clipMax, 0);
    const auto left = AssocsOf(pTrack);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Get(), scaled[0].Get());
    EXPECT_TRUE(scaled[1]->IsDeleted());
}

TEST_F(Blend, WhenReferencesAreReadyAnInvalidLoadedBoxIsResetByASpread)
{
    IZLayer* pTrack = AddTrack(L"Track");
    CSmartPtr<IZLayerAssoc> a = Associate(pTrack, AddChild(L"A"));
    CSmartPtr<IZLayerAssoc> b = Associate(pTrack, AddChild(L"B"));
    a->SetEdgePos(kL, 0);
    a->SetEdgePos(kR, 50);
    b->SetEdgePos(kL, 50);
    b->SetEdgePos(kR, 50.0004);
    b->SetFadingSegmentShape(kR, 5);

    NotifyData ready(rosObjectReferenceMgrUpAndRunning);
    m_pNotify->Notify(rosObjectReferenceMgrUpAndRunning, &ready);
    EXPECT_EQ(Edges(b.Get()), (std::pair<double, double>{50, 100}));
    EXPECT_EQ(b->GetFadingSegmentShape(kR), 6);
    EXPECT_EQ(m_env.m_log,
              (std::vector<std::string>{
                  "The blend track '\\Track' in blend container '\\Blend' has an audio block with an invalid range for "
                  "child 'B'. The coordinates of the invalid audio block have been reset.",
                  "The blend track '\\Track' in blend container '\\Blend' had some invalid audio blocks. All of its audio "
                  "blocks have been spread evenly across the blend track.",
                  "The blend track '\\Track' in blend container '\\Blend' had some audio blocks using invalid crossfade "
                  "curve shapes. They were reset to the default crossfade curve shape."}));
}

TEST_F(Blend, RemovingAChildDeletesItsAssociationsInTheSameStep)
{
    mtest::TimedSound* pChild = AddChild(L"A");
    AddChild(L"B");
    std::vector<IZLayer*> tracks{AddTrack(L"One"), AddTrack(L"Two"), AddTrack(L"Three")};
    for (IZLayer* pTrack : tracks)
        Associate(pTrack, pChild);
    const CSmartPtr<IZObject> hold(pChild);
    const std::size_t steps = Undos().size();

    ASSERT_TRUE(m_container->RemoveChild(pChild));
    EXPECT_EQ(Undos().size(), steps + 1);
    for (IZLayer* pTrack : tracks)
        EXPECT_TRUE(AssocsOf(pTrack).empty());

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(pChild->GetParent(), m_container.Get());
    for (IZLayer* pTrack : tracks)
    {
        const auto assocs = AssocsOf(pTrack);
        ASSERT_EQ(assocs.size(), 1u);
        EXPECT_EQ(assocs[0]->GetChildID(), pChild->GetGuid());
    }
}

TEST_F(Blend, CopiesMatchChildrenByPositionAndShallowCopiesCarryNoAssociations)
{
    mtest::TimedSound* pFirst = AddChild(L"A");
    mtest::TimedSound* pSecond = AddChild(L"B");
    CSmartPtr<IZObject> elsewhere = Create(ZObjectType_BlendContainer, L"Elsewhere");
    mtest::TimedSound* pStranger = AddChild(L"Stranger", elsewhere.Get());
    IZLayer* pTrack = AddTrack(L"Track");
    Associate(pTrack, pSecond);
    Associate(pTrack, pStranger);
    Associate(pTrack, pFirst);

    CSmartPtr<IZObject> target = Create(ZObjectType_BlendContainer, L"Target");
    ASSERT_TRUE(m_container->CopyTo(target.Get(), true));
    std::vector<GUID> targetChildren;
    target->GetChildGuids(targetChildren);
    ASSERT_EQ(targetChildren.size(), 2u);
    std::vector<CSmartPtr<IZLayer>> layers;
    dynamic_cast<IZLayerContainer*>(target.Get())->GetLayers(layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_NE(layers[0].Get(), pTrack);
    EXPECT_EQ(layers[0]->GetOwner(), target.Get());
    EXPECT_EQ(layers[0]->GetControlInputID(), m_input->GetGuid());
    const auto copied = AssocsOf(layers[0].Get());
    ASSERT_EQ(copied.size(), 2u) << "the stranger has no place in the target";
    EXPECT_EQ(copied[0]->GetChildID(), targetChildren[1]);
    EXPECT_EQ(copied[1]->GetChildID(), targetChildren[0]);
    EXPECT_EQ(Edges(copied[1].Get()), Edges(AssocsOf(pTrack)[2].Get())) << "copied boxes stay where they were";

    CSmartPtr<IZObject> shallow = Create(ZObjectType_BlendContainer, L"Shallow");
    ASSERT_TRUE(m_container->CopyTo(shallow.Get(), false));
    dynamic_cast<IZLayerContainer*>(shallow.Get())->GetLayers(layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_TRUE(AssocsOf(layers[0].Get()).empty());
    EXPECT_FALSE(m_container->CopyTo(pFirst, true)) << "another class";

    // A copied association concerns the same child.
    CSmartPtr<IZObject> other = Create(ZObjectType_LayerAssoc);
    ASSERT_TRUE(AssocsOf(pTrack)[0]->CopyTo(other.Get(), false));
    EXPECT_EQ(dynamic_cast<IZObjectSettingAssoc*>(other.Get())->GetAssociatedGuid(), pSecond->GetGuid());
}

TEST_F(Blend, ALoadedAssociationWhoseChildIsElsewhereIsDiscardedAndLogged)
{
    mtest::TimedSound* pHere = AddChild(L"Here");
    CSmartPtr<IZObject> elsewhere = Create(ZObjectType_BlendContainer, L"Elsewhere");
    mtest::TimedSound* pMoved = AddChild(L"Moved", elsewhere.Get());
    IZLayer* pTrack = AddTrack(L"Track");
    Associate(pTrack, pHere);
    Associate(pTrack, pMoved);

    m_container->PushStateFlags(IPropertySet::State_Loading);
    m_container->PopStateFlags(IPropertySet::State_Loading);
    const auto assocs = AssocsOf(pTrack);
    ASSERT_EQ(assocs.size(), 1u);
    EXPECT_EQ(assocs[0]->GetChildID(), pHere->GetGuid());
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{"The blend track '\\Track' in blend container '\\Blend' contains "
                                                    "information about child 'Moved', which does not exist. The "
                                                    "information related to this child has been discarded."});
}

TEST_F(Blend, TheDurationSpansTheLongestIncludedChild)
{
    mtest::TimedSound* pShort = AddChild(L"Short");
    pShort->m_min = 1;
    pShort->m_max = 2;
    mtest::TimedSound* pLong = AddChild(L"Long");
    pLong->m_min = 3;
    pLong->m_max = 4;
    std::int32_t kind = -1;
    float min = -1, max = -1;
    m_container->GetDuration(GUID{}, 0, kind, min, max);
    EXPECT_EQ(min, 3.0f);
    EXPECT_EQ(max, 4.0f);

    pShort->m_kind = 2;
    m_container->GetDuration(GUID{}, 0, kind, min, max);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(min, 3.4028234663852886e38f);
    EXPECT_EQ(max, 3.4028234663852886e38f);
}
