// The undo records of names, notes, child order, and the records that act on sources, sounds,
// conversions, containers and the project (through a double with the setters they call).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "base/system/CreateGuid.h"
#include "common/KernelTestDoubles.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/ZObject.h"
#include "core/repository/undo/AudioSourceConversionPluginUndo.h"
#include "core/repository/undo/ObjectChildrenReoderingUndo.h"
#include "core/repository/undo/ObjectCommentUndo.h"
#include "core/repository/undo/ObjectNameUndo.h"
#include "core/repository/undo/ReorderProjectLanguagesUndo.h"
#include "core/repository/undo/SeqContainersPlaylistUndo.h"
#include "core/repository/undo/SoundUndo.h"
#include "core/repository/undo/SourceUndo.h"
#include "core/repository/undo/PropertySetUndo.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/repository/undo/ZObjectUndo_SetReference.h"
#include "core/repository/undo/ZObjectUndo_SetReferenceLinked.h"

namespace
{
const GUID kPlatform = ktest::MakeGuid(0x2001);
constexpr std::uint32_t kLanguage = 7;

// A language and a platform (the test platforms differ in their first field).
using Key = std::pair<std::uint32_t, std::uint32_t>;
Key KeyOf(std::uint32_t in_language, const GUID& in_platform)
{
    return {in_language, in_platform.Data1};
}

// A reference record that only keeps what it was made with.
class FakeReference final : public RefCountBase<IObjectReference>
{
public:
    explicit FakeReference(const IZObject::ReferenceData& in_data) : m_data(in_data) {}
    GUID GetTargetGuid() const override { return m_data.target; }
    const CStdStr<wchar_t>& GetTargetName() override { return m_data.targetName; }
    void GetTarget(CSmartPtr<IZObject>& out_target) const override { out_target.Reset(); }
    GUID GetTargetWorkUnitGuid() const override { return m_data.targetWorkUnit; }
    std::int32_t GetKind() const override { return ReferenceKind::Named; }
    const ROString& GetPropertyName() const override { return m_name; }
    const GUID& GetPlatformGuid() const override { return m_platform; }
    const ROString& GetPluginName() const override { return m_data.pluginName; }
    std::uint32_t GetPluginClassId() const override { return m_data.pluginClassId; }
    void RefreshTargetName() override {}
    bool IsResolved() const override { return false; }
    void ResolveAndNotify() override {}
    void DetachTarget() override {}
    std::uint32_t GetStatus() const override { return ReferenceStatus_Missing; }
    IObjectReferenceOwner* GetReferenceOwner() const override { return nullptr; }
    void NotifyIfUnresolved() override {}
    void OnTargetAttached() override {}
    void OnTargetDetaching() override {}

private:
    IZObject::ReferenceData m_data;
    ROString m_name;
    GUID m_platform{};
};

// One object with every setter the class records call; each setter refuses while m_bRefuse.
class UndoTarget final : public ZObject<RefCountBase<PropertySetImpl<IZObject, 1>>>
{
public:
    UndoTarget() : ZObject(nullptr, 0) {}
    ZObjectType GetType() const override { return ZObjectType_Sound; }
    ShortIdMode GetShortIdMode() const override { return ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"UndoTarget"; }

    std::uint32_t GetLanguageID() const { return m_language; }
    bool SetLanguageID(std::uint32_t in_id) { return Take(m_language, in_id); }

    CStdStr<wchar_t> GetSourceFilePath() const { return m_file; }
    bool SetSourceFile(const CStdStr<wchar_t>& in_path, bool in_bRefresh)
    {
        m_refreshFlags.push_back(in_bRefresh);
        return Take(m_file, in_path);
    }

    CSmartPtr<IZObject> GetConversionPlugin(const GUID& in_platform) const
    {
        const auto it = m_plugins.find(in_platform);
        return it == m_plugins.end() ? CSmartPtr<IZObject>() : it->second;
    }
    bool SetConversionPlugin(const GUID& in_platform, IZObject* in_pPlugin, bool in_bDeleteOld)
    {
        if (m_bRefuse || in_platform == GUID{})
            return false;
        m_deleteFlags.push_back(in_bDeleteOld);
        m_plugins[in_platform] = in_pPlugin;
        return true;
    }

    // Every source of the double has the language kLanguage.
    CSmartPtr<IZObject> GetActiveSource(std::uint32_t in_language, const GUID& in_platform) const
    {
        const auto it = m_active.find(KeyOf(in_language, in_platform));
        return it == m_active.end() ? CSmartPtr<IZObject>() : it->second;
    }
    bool SetActiveSource(IZObject* in_pSource, const GUID& in_platform)
    {
        if (m_bRefuse || !in_pSource)
            return false;
        m_active[KeyOf(kLanguage, in_platform)] = in_pSource;
        return true;
    }
    bool RemoveActiveSourcesOf(IZObject* in_pSource)
    {
        bool bAny = false;
        for (auto it = m_active.begin(); it != m_active.end();)
        {
            const bool bErase = !m_bRefuse && it->second.Get() == in_pSource;
            bAny = bAny || bErase;
            it = bErase ? m_active.erase(it) : std::next(it);
        }
        return bAny;
    }
    bool SetActiveSourceLinked(std::uint32_t in_language, bool in_bLinked, const GUID& in_platform)
    {
        const Key key = KeyOf(in_language, in_platform);
        const bool bLinked = m_unlinked.count(key) == 0;
        if (m_bRefuse || bLinked == in_bLinked)
            return false;
        if (in_bLinked)
            m_unlinked.erase(key);
        else
            m_unlinked.insert(key);
        return true;
    }
    bool IsActiveSourceLinked(std::uint32_t in_language, const GUID& in_platform) const
    {
        return m_unlinked.count(KeyOf(in_language, in_platform)) == 0;
    }
    bool SetLanguageIncluded(std::uint32_t in_language, const GUID& in_platform, bool in_bIncluded)
    {
        if (m_bRefuse)
            return false;
        if (in_bIncluded)
            m_excluded.erase(KeyOf(in_language, in_platform));
        else
            m_excluded.insert(KeyOf(in_language, in_platform));
        return true;
    }
    bool IsLanguageIncluded(std::uint32_t in_language, const GUID& in_platform) const
    {
        return m_excluded.count(KeyOf(in_language, in_platform)) == 0;
    }

    void GetPlaylistIDs(std::vector<GUID>& io_ids) const { io_ids.insert(io_ids.end(), m_playlist.begin(), m_playlist.end()); }
    bool SetPlaylistIDs(const std::vector<GUID>& in_ids) { return Take(m_playlist, in_ids); }

    // Like the project's: no result.
    bool GetLanguageIDs(std::vector<std::uint32_t>& io_ids) const
    {
        io_ids.insert(io_ids.end(), m_languages.begin(), m_languages.end());
        return !io_ids.empty();
    }
    void ReorderLanguages(const std::vector<std::uint32_t>& in_ids) { m_languages = in_ids; }

    // References: one record per key, a platform key falling back to the linked one.
    bool SetReference(const PropertyDescriptor& in_key, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                      const GUID& in_workUnit, const ROString& in_pluginName, std::uint32_t in_pluginClassId,
                      bool) override
    {
        if (m_bRefuse)
            return false;
        if (in_target == GUID{})
            m_references.erase(in_key);
        else
            m_references[in_key].Attach(
                new FakeReference(IZObject::ReferenceData{in_target, in_name, in_workUnit, in_pluginName, in_pluginClassId}));
        return true;
    }
    void GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const override
    {
        auto it = m_references.find(in_key);
        if (it == m_references.end())
            it = m_references.find(PropertyDescriptor(GUID{}, in_key.name));
        out_ref = it == m_references.end() ? CSmartPtr<IObjectReference>() : it->second;
    }
    bool IsReferenceLinked(const PropertyDescriptor& in_key) const override { return m_unlinkedRefs.count(in_key) == 0; }
    bool SetReferenceLinked(const PropertyDescriptor& in_key, bool in_bLinked, const GUID&,
                            const CStdStr<wchar_t>&) override
    {
        if (m_bRefuse || IsReferenceLinked(in_key) == in_bLinked)
            return false;
        if (in_bLinked)
            m_unlinkedRefs.erase(in_key);
        else
            m_unlinkedRefs.insert(in_key);
        return true;
    }

    bool m_bRefuse = false;
    std::map<PropertyDescriptor, CSmartPtr<IObjectReference>, PropertyDescriptorLess> m_references;
    std::set<PropertyDescriptor, PropertyDescriptorLess> m_unlinkedRefs;
    std::uint32_t m_language = 0;
    CStdStr<wchar_t> m_file;
    std::vector<bool> m_refreshFlags;
    std::vector<bool> m_deleteFlags;
    std::map<GUID, CSmartPtr<IZObject>, GuidLess> m_plugins;
    std::map<Key, CSmartPtr<IZObject>> m_active;
    std::set<Key> m_unlinked;
    std::set<Key> m_excluded;
    std::vector<GUID> m_playlist;
    std::vector<std::uint32_t> m_languages;

private:
    template <class V>
    bool Take(V& io_value, const V& in_value)
    {
        if (m_bRefuse)
            return false;
        io_value = in_value;
        return true;
    }
};

class ObjectUndoRecords : public ktest::KernelFixture
{
protected:
    ObjectUndoRecords() { m_pUndo = new UndoMgr(UndoMgr::Hooks{}); }
    ~ObjectUndoRecords() override { m_pUndo->Destroy(); }

    CSmartPtr<UndoTarget> NewTarget(const wchar_t* in_pszName)
    {
        CSmartPtr<UndoTarget> target;
        target.Attach(new UndoTarget());
        target->SetGuid(za::CreateGuid());
        target->SetName(in_pszName);
        m_pRepository->RegisterObject(target.Get());
        return target;
    }
    // Deletes without leaving an undo step.
    void Remove(IZObject* in_pObject)
    {
        m_pUndo->SuspendRecording(false);
        in_pObject->Delete();
        m_pUndo->SuspendRecording(true);
    }
    std::vector<std::string> UndoNames()
    {
        std::vector<CStdStr<wchar_t>> names;
        m_pUndo->GetUndoNames(names);
        std::vector<std::string> out;
        for (const CStdStr<wchar_t>& name : names)
            out.push_back(ktest::Utf8(name));
        return out;
    }
    static std::string NameOf(IUndoEvent& in_event)
    {
        CStdStr<wchar_t> name;
        in_event.GetName(name);
        return ktest::Utf8(name);
    }
    std::vector<std::string> ChildNames(IZObject* in_pParent)
    {
        std::vector<std::string> names;
        for (IZObject* pChild : in_pParent->GetChildList())
            names.push_back(ktest::Utf8(pChild->GetName()));
        return names;
    }

    UndoMgr* m_pUndo = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ObjectUndoRecords, RenameNotesAndReorderEachLeaveOneStep)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> a = Create(ZObjectType_Sound, L"A");
    CSmartPtr<IZObject> b = Create(ZObjectType_Sound, L"B");
    CSmartPtr<IZObject> c = Create(ZObjectType_Sound, L"C");
    for (IZObject* pChild : {a.Get(), b.Get(), c.Get()})
        mixer->AddChild(pChild);
    m_pUndo->Clear();

    b->SetName(L"Door");
    b->SetName(L"Door"); // the same text records nothing
    b->SetName(L"door"); // another letter case does
    b->SetNotes(L"creaks");
    mixer->MoveChild(0, 3, true);
    EXPECT_EQ(UndoNames(), (Names{"Reorder Children on Mixer", "Edit Notes on door", "Rename Sound", "Rename Sound"}));
    EXPECT_EQ(ChildNames(mixer.Get()), (Names{"door", "C", "A"}));

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(ChildNames(mixer.Get()), (Names{"A", "door", "C"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(b->GetNotes(), CStdStr<wchar_t>(L""));
    ASSERT_TRUE(m_pUndo->Undo(2));
    EXPECT_EQ(b->GetName(), CStdStr<wchar_t>(L"B"));
    EXPECT_FALSE(m_pUndo->CanUndo()); // the swaps recorded nothing

    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(b->GetName(), CStdStr<wchar_t>(L"Door"));
    ASSERT_TRUE(m_pUndo->Redo(3));
    EXPECT_EQ(b->GetName(), CStdStr<wchar_t>(L"door"));
    EXPECT_EQ(b->GetNotes(), CStdStr<wchar_t>(L"creaks"));
    EXPECT_EQ(ChildNames(mixer.Get()), (Names{"door", "C", "A"}));

    // Notes of an object without a name are named after its type.
    CSmartPtr<IZObject> unnamed = Create(ZObjectType_Sound);
    unnamed->SetNotes(L"x");
    EXPECT_EQ(UndoNames().front(), "Edit Notes on Sound");
}

TEST_F(ObjectUndoRecords, ReorderingNeverAddsOrDropsAChild)
{
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> other = Create(ZObjectType_ActorMixer, L"Other");
    CSmartPtr<IZObject> a = Create(ZObjectType_Sound, L"A");
    CSmartPtr<IZObject> b = Create(ZObjectType_Sound, L"B");
    CSmartPtr<IZObject> c = Create(ZObjectType_Sound, L"C");
    CSmartPtr<IZObject> stranger = Create(ZObjectType_Sound, L"Stranger");
    CSmartPtr<IZObject> gone = Create(ZObjectType_Sound, L"Gone");
    for (IZObject* pChild : {a.Get(), b.Get(), c.Get()})
        mixer->AddChild(pChild);
    other->AddChild(stranger.Get());
    const GUID goneGuid = gone->GetGuid();
    Remove(gone.Get());

    // The kept order names a deleted object and another parent's child, and lacks B.
    ObjectChildrenReoderingUndo record(mixer.Get(), {c->GetGuid(), goneGuid, stranger->GetGuid(), a->GetGuid()});
    EXPECT_EQ(NameOf(record), "Reorder Children on Mixer");
    m_pUndo->SuspendRecording(false);
    ASSERT_TRUE(record.Undo());
    EXPECT_EQ(ChildNames(mixer.Get()), (Names{"C", "A", "B"}));
    EXPECT_EQ(stranger->GetParent(), other.Get());
    ASSERT_TRUE(record.Redo());
    EXPECT_EQ(ChildNames(mixer.Get()), (Names{"A", "B", "C"}));
    m_pUndo->SuspendRecording(true);
}

TEST_F(ObjectUndoRecords, RecordsOfAGoneObjectFailAndKeepTheirValue)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"New");
    ObjectNameUndo rename(sound.Get(), L"Old");
    ObjectCommentUndo notes(sound.Get(), L"old notes");
    ObjectChildrenReoderingUndo order(sound.Get(), {});
    CSmartPtr<UndoTarget> target = NewTarget(L"T");
    SourceLanguageUndo<UndoTarget> language(target.Get(), 3);
    ExclusionUndo<UndoTarget> exclusion(target.Get(), false, kLanguage, kPlatform);
    ReorderProjectLanguagesUndo<UndoTarget> languages(target.Get(), {1, 2});
    Remove(sound.Get());
    Remove(target.Get());

    for (IUndoEvent* pRecord : std::initializer_list<IUndoEvent*>{&rename, &notes, &order, &language, &exclusion, &languages})
    {
        SCOPED_TRACE(NameOf(*pRecord));
        EXPECT_FALSE(pRecord->Undo());
        EXPECT_FALSE(pRecord->Redo());
        EXPECT_TRUE(pRecord->IsNecessary());
    }
    // Brought back under the same GUID, the record still holds the value it kept.
    CSmartPtr<IZObject> again;
    again.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, sound->GetGuid(), 0));
    again->SetName(L"New");
    m_pUndo->SuspendRecording(false);
    ASSERT_TRUE(rename.Undo());
    m_pUndo->SuspendRecording(true);
    EXPECT_EQ(again->GetName(), CStdStr<wchar_t>(L"Old"));
}

TEST_F(ObjectUndoRecords, ReferenceRecordsSwapTargetsAndLinksAndKeepTheirValueWhenRefused)
{
    CSmartPtr<UndoTarget> object = NewTarget(L"Play");
    const PropertyDescriptor key{kPlatform, ROString("Target")};
    const GUID target = ktest::MakeGuid(0x3001), workUnit = ktest::MakeGuid(0x3002);
    const auto Held = [&]() -> std::string {
        CSmartPtr<IObjectReference> reference;
        object->GetReference(reference, key);
        if (!reference)
            return "none";
        return ktest::Utf8(reference->GetTargetName()) + (reference->GetTargetGuid() == target ? " target" : " other") +
               (reference->GetTargetWorkUnitGuid() == workUnit ? " unit " : " ? ") +
               reference->GetPluginName().c_str() + " " + std::to_string(reference->GetPluginClassId());
    };

    // The key had no reference before it was pointed at the target.
    object->SetReference(key, target, L"Door", workUnit, ROString("Echo"), 42, false);
    ZObjectUndo_SetReference record(object.Get(), key, IZObject::ReferenceData{});
    EXPECT_EQ(NameOf(record), "Set ") << "Target has no display name here";
    EXPECT_EQ(record.GetObjectID(), object->GetGuid());
    object->m_bRefuse = true;
    EXPECT_FALSE(record.Undo());
    object->m_bRefuse = false;
    EXPECT_EQ(Held(), "Door target unit Echo 42");
    ASSERT_TRUE(record.Undo());
    EXPECT_EQ(Held(), "none");
    ASSERT_TRUE(record.Redo());
    EXPECT_EQ(Held(), "Door target unit Echo 42");

    object->SetReferenceLinked(key, false, GUID{}, CStdStr<wchar_t>());
    ZObjectUndo_SetReferenceLinked link(object.Get(), key, true);
    EXPECT_EQ(NameOf(link), "Link/Unlink ");
    object->m_bRefuse = true;
    EXPECT_FALSE(link.Undo());
    object->m_bRefuse = false;
    ASSERT_TRUE(link.Undo());
    EXPECT_TRUE(object->IsReferenceLinked(key));
    ASSERT_TRUE(link.Redo());
    EXPECT_FALSE(object->IsReferenceLinked(key));
    // Linked meanwhile by someone else: the record cannot link it and keeps asking to.
    object->SetReferenceLinked(key, true, GUID{}, CStdStr<wchar_t>());
    EXPECT_FALSE(link.Redo());
    object->SetReferenceLinked(key, false, GUID{}, CStdStr<wchar_t>());
    EXPECT_TRUE(link.Redo());
    EXPECT_TRUE(object->IsReferenceLinked(key));

    Remove(object.Get());
    EXPECT_FALSE(record.Undo());
    EXPECT_FALSE(link.Undo());
}

// The values of a plug-in, say: a plain set that belongs to an object.
class OwnedSet final : public PlainPropertySet<1>, public IObjectReferenceOwner
{
public:
    explicit OwnedSet(IZObject* in_pOwner) : m_pOwner(in_pOwner) {}
    void ValidateReference(IObjectReference*, std::set<IZObject*>&) override {}
    void OnReferenceTargetRenamed(IObjectReference*) override {}
    void OnReferenceResolved(IObjectReference*) override {}
    void OnReferenceTargetRemoved(IObjectReference*) override {}
    void OnReferenceUnresolved(IObjectReference*) override {}
    void OnReferenceTargetDetaching(IObjectReference*) override {}
    void OnReferenceTargetAttached(IObjectReference*) override {}
    IZObject* GetOwnerObject() override { return m_pOwner; }
    bool IsReferenceInEffect(IObjectReference*) override { return true; }

private:
    IZObject* m_pOwner;
};

// Finds one set, without a GUID of its own.
class SetGetter final : public RefCountBase<IPropertySetGetter>
{
public:
    explicit SetGetter(IPropertySet* in_pSet) : m_set(in_pSet) {}
    bool GetPropertySet(CSmartPtr<IPropertySet>& out_set) override
    {
        out_set = m_set;
        return m_set != nullptr;
    }
    GUID GetID() const override { return GUID{}; }
    int Compare(IPropertySetGetter* in_pOther) override { return this == in_pOther ? 0 : 1; }

private:
    CSmartPtr<IPropertySet> m_set;
};

TEST_F(ObjectUndoRecords, ValueEventsOfAnOwnedSetConcernItsOwner)
{
    CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, L"Echo");
    CSmartPtr<OwnedSet> owned;
    owned.Attach(new OwnedSet(effect.Get()));
    CSmartPtr<PlainPropertySet<1>> loose;
    loose.Attach(new PlainPropertySet<1>());
    const PropertyDescriptor delay{GUID{}, ROString("Delay")};
    for (const auto& [pSet, expected] : {std::pair<IPropertySet*, GUID>{owned.Get(), effect->GetGuid()},
                                         std::pair<IPropertySet*, GUID>{loose.Get(), GUID{}}})
    {
        CSmartPtr<IPropertySetGetter> getter;
        getter.Attach(new SetGetter(pSet));
        PropertySetUndo_SetValue event(getter.Get(), delay, za::Variant(1.0));
        EXPECT_EQ(event.GetObjectID(), expected);
    }
}

TEST_F(ObjectUndoRecords, SourceRecordsSwapAndKeepTheirValueWhenRefused)
{
    CSmartPtr<UndoTarget> source = NewTarget(L"Voice");
    source->m_language = 9;
    source->m_file = L"new.wav";

    SourceLanguageUndo<UndoTarget> language(source.Get(), 3);
    AudioSourceFileUndo<UndoTarget> file(source.Get(), L"old.wav", true);
    MidiSourceFileUndo<UndoTarget> midi(source.Get(), L"old.mid", false);
    EXPECT_EQ(NameOf(language), "Change Language of Voice");
    EXPECT_EQ(NameOf(file), "Change Source File");
    EXPECT_EQ(NameOf(midi), "Change Source File");

    source->m_bRefuse = true;
    EXPECT_FALSE(language.Undo());
    EXPECT_FALSE(file.Undo());
    source->m_bRefuse = false;
    EXPECT_EQ(source->m_language, 9u);

    ASSERT_TRUE(language.Undo());
    EXPECT_EQ(source->m_language, 3u);
    ASSERT_TRUE(language.Redo());
    EXPECT_EQ(source->m_language, 9u);

    ASSERT_TRUE(file.Undo());
    EXPECT_EQ(source->m_file, CStdStr<wchar_t>(L"old.wav"));
    ASSERT_TRUE(file.Redo());
    EXPECT_EQ(source->m_file, CStdStr<wchar_t>(L"new.wav"));
    ASSERT_TRUE(midi.Undo());
    EXPECT_EQ(source->m_file, CStdStr<wchar_t>(L"old.mid"));
    EXPECT_EQ(source->m_refreshFlags, (std::vector<bool>{true, true, true, false}));
}

TEST_F(ObjectUndoRecords, ConversionPluginRecordSwapsPlugInsOfOnePlatform)
{
    CSmartPtr<UndoTarget> conversion = NewTarget(L"Conversion");
    CSmartPtr<IZObject> before = Create(ZObjectType_ConversionPlugin, L"Before");
    CSmartPtr<IZObject> after = Create(ZObjectType_ConversionPlugin, L"After");
    conversion->m_plugins[kPlatform] = after;

    AudioSourceConversionPluginUndo<UndoTarget, IZObject> record(conversion.Get(), kPlatform, before->GetGuid());
    EXPECT_EQ(NameOf(record), "Change Audio Format");
    ASSERT_TRUE(record.Undo());
    EXPECT_EQ(conversion->GetConversionPlugin(kPlatform).Get(), before.Get());
    ASSERT_TRUE(record.Redo());
    EXPECT_EQ(conversion->GetConversionPlugin(kPlatform).Get(), after.Get());
    EXPECT_EQ(conversion->m_deleteFlags, (std::vector<bool>{false, false})); // never deletes the one replaced

    // No plug-in before: undo removes it.
    AudioSourceConversionPluginUndo<UndoTarget, IZObject> none(conversion.Get(), kPlatform, GUID{});
    ASSERT_TRUE(none.Undo());
    EXPECT_FALSE(conversion->GetConversionPlugin(kPlatform));
    ASSERT_TRUE(none.Redo());
    EXPECT_EQ(conversion->GetConversionPlugin(kPlatform).Get(), after.Get());

    // A kept plug-in that is gone, or a refusal, changes nothing.
    Remove(before.Get());
    EXPECT_FALSE(record.Undo());
    EXPECT_EQ(conversion->GetConversionPlugin(kPlatform).Get(), after.Get());
    AudioSourceConversionPluginUndo<UndoTarget, IZObject> linked(conversion.Get(), GUID{}, after->GetGuid());
    EXPECT_FALSE(linked.Undo());
}

TEST_F(ObjectUndoRecords, ActiveSourceRecordsSwapSourcesAndLinks)
{
    CSmartPtr<UndoTarget> sound = NewTarget(L"Line");
    CSmartPtr<IZObject> english = Create(ZObjectType_AudioFileSource, L"en");
    CSmartPtr<IZObject> french = Create(ZObjectType_AudioFileSource, L"fr");
    sound->SetActiveSource(french.Get(), kPlatform);

    ActiveSourceUndo<UndoTarget> record(sound.Get(), english->GetGuid(), kLanguage, kPlatform);
    EXPECT_EQ(NameOf(record), "Change Active Source on Line");
    ASSERT_TRUE(record.Undo());
    EXPECT_EQ(sound->GetActiveSource(kLanguage, kPlatform).Get(), english.Get());
    ASSERT_TRUE(record.Redo());
    EXPECT_EQ(sound->GetActiveSource(kLanguage, kPlatform).Get(), french.Get());

    // The null GUID removes the entries of the source active now; nothing active is nothing to do.
    ActiveSourceUndo<UndoTarget> none(sound.Get(), GUID{}, kLanguage, kPlatform);
    ASSERT_TRUE(none.Undo());
    EXPECT_FALSE(sound->GetActiveSource(kLanguage, kPlatform));
    ASSERT_TRUE(none.Redo());
    EXPECT_EQ(sound->GetActiveSource(kLanguage, kPlatform).Get(), french.Get());
    ActiveSourceUndo<UndoTarget> idle(sound.Get(), GUID{}, kLanguage, ktest::MakeGuid(0x2002));
    EXPECT_TRUE(idle.Undo());

    sound->m_bRefuse = true;
    EXPECT_FALSE(record.Undo());
    sound->m_bRefuse = false;
    EXPECT_TRUE(record.Undo()); // still holds English
    EXPECT_EQ(sound->GetActiveSource(kLanguage, kPlatform).Get(), english.Get());

    // It was linked with French active; the change unlinked it.
    sound->SetActiveSourceLinked(kLanguage, false, kPlatform);
    ActiveSourceUseLinkUndo<UndoTarget> link(sound.Get(), true, kLanguage, kPlatform, french->GetGuid());
    EXPECT_EQ(NameOf(link), "Change Active Source Link/Unlink on Line");
    sound->m_bRefuse = true;
    EXPECT_FALSE(link.Undo());
    sound->m_bRefuse = false;
    EXPECT_FALSE(sound->IsActiveSourceLinked(kLanguage, kPlatform));
    ASSERT_TRUE(link.Undo());
    EXPECT_TRUE(sound->IsActiveSourceLinked(kLanguage, kPlatform));
    ASSERT_TRUE(link.Redo()); // unlinking again makes the kept source active on the platform
    EXPECT_FALSE(sound->IsActiveSourceLinked(kLanguage, kPlatform));
    EXPECT_EQ(sound->GetActiveSource(kLanguage, kPlatform).Get(), french.Get());
    ASSERT_TRUE(link.Undo());
    EXPECT_TRUE(sound->IsActiveSourceLinked(kLanguage, kPlatform));

    // The kept source (French, since the last undo) is gone: nothing changes.
    Remove(french.Get());
    sound->SetActiveSource(english.Get(), kPlatform);
    EXPECT_FALSE(record.Redo());
    EXPECT_EQ(sound->GetActiveSource(kLanguage, kPlatform).Get(), english.Get());
}

TEST_F(ObjectUndoRecords, InclusionPlaylistAndLanguageOrderRecordsSwap)
{
    CSmartPtr<UndoTarget> target = NewTarget(L"Box");
    const GUID one = ktest::MakeGuid(1), two = ktest::MakeGuid(2);

    target->SetLanguageIncluded(kLanguage, kPlatform, false);
    ExclusionUndo<UndoTarget> exclusion(target.Get(), true, kLanguage, kPlatform);
    EXPECT_EQ(NameOf(exclusion), "Change Language Inclusion on Box");
    target->m_bRefuse = true;
    EXPECT_FALSE(exclusion.Undo());
    target->m_bRefuse = false;
    ASSERT_TRUE(exclusion.Undo());
    EXPECT_TRUE(target->IsLanguageIncluded(kLanguage, kPlatform));
    ASSERT_TRUE(exclusion.Redo());
    EXPECT_FALSE(target->IsLanguageIncluded(kLanguage, kPlatform));

    target->m_playlist = {two};
    SeqContainersPlaylistUndo<UndoTarget> playlist(target.Get(), {one, two});
    EXPECT_EQ(NameOf(playlist), "Change Playlist of Box");
    target->m_bRefuse = true;
    EXPECT_FALSE(playlist.Undo());
    target->m_bRefuse = false;
    ASSERT_TRUE(playlist.Undo());
    EXPECT_EQ(target->m_playlist, (std::vector<GUID>{one, two}));
    ASSERT_TRUE(playlist.Redo());
    EXPECT_EQ(target->m_playlist, (std::vector<GUID>{two}));

    target->m_languages = {2, 1};
    ReorderProjectLanguagesUndo<UndoTarget> order(target.Get(), {1, 2});
    EXPECT_EQ(NameOf(order), "Reorder Languages");
    ASSERT_TRUE(order.Undo());
    EXPECT_EQ(target->m_languages, (std::vector<std::uint32_t>{1, 2}));
    ASSERT_TRUE(order.Redo());
    EXPECT_EQ(target->m_languages, (std::vector<std::uint32_t>{2, 1}));
}
} // namespace
