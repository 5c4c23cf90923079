#pragma once
// An entry of a multi-switch object (see IMultiSwitchEntry): its path, its per-platform target
// references (which it owns) and its property values (class "MultiSwitchEntry"). Its changes
// record their undo events and are announced on "DialogueEvent" through its owner.
#include "core/objectmodel/IMultiSwitchEntry.h"
#include "core/objectmodel/IPropertySetGetter.h"
#include "core/objectmodel/PerPlatformObject.h"
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"

class IMultiSwitchAware;

class MultiSwitchEntry final : public RefCountBase<PropertySetImpl<IMultiSwitchEntry, 1>>, public IObjectReferenceOwner
{
    using Base = RefCountBase<PropertySetImpl<IMultiSwitchEntry, 1>>;

public:
    static constexpr std::uint32_t kClassId = 0x27100010u;

    // Null owner: a detached copy (undo events keep those).
    explicit MultiSwitchEntry(IZObject* in_pOwner);
    ~MultiSwitchEntry() override;

    // Copies the source's targets with their link states and its values into the destination;
    // with the path, appends the source's path values first (detached destinations only).
    static void CopyEntry(IMultiSwitchEntry* in_pSource, IMultiSwitchEntry* in_pDestination, bool in_bWithPath);

    CStdStr<wchar_t> GetTypeName() const override { return L"MultiSwitchEntry"; }
    IZObject* GetEntryOwner() const override { return m_pOwner; }
    const Path& GetPath() const override { return m_path; }
    void SetPath(const Path& in_path) override;
    void GetPathObjects(std::vector<CSmartPtr<IZObject>>& out_objects) const override;
    CStdStr<wchar_t> GetPathText() const override;
    void InsertPathElement(const GUID& in_value, std::uint16_t in_index) override;
    void MovePathElement(std::uint16_t in_from, std::uint16_t in_to) override;
    void RemovePathElement(std::uint16_t in_index) override;
    void GetObjectReference(const GUID& in_platform, CSmartPtr<IObjectReference>& out_ref) const override;
    void GetObjectReferences(ReferenceMap& io_refs) const override;
    void SetObject(const GUID& in_platform, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                   const GUID& in_targetWorkUnit) override;
    bool IsTargetLinked(const GUID& in_platform) const override { return m_targets.IsLinked(in_platform); }
    bool HasUnlinkedTarget() const override { return m_targets.HasUnlinked(); }
    void LinkTarget(const GUID& in_platform) override { ChangeLink(in_platform, true); }
    void UnlinkTarget(const GUID& in_platform) override { ChangeLink(in_platform, false); }

    // Property-set operations: a changed value is announced ("EntryPropertyChanged"); values are
    // copied only into an entry (the same class); a platform's settings bring its target along.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    bool CopyValuesTo(IPropertySet* in_pOther) const override;
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override;
    // Marks the owner modified.
    void MarkModified() override;
    bool IsUndoEnabled() const override;
    // Undeclared: neither bound, outputs untouched. Boolean: 0 and 1; text: both bounds, outputs
    // untouched; a declared range: its bounds. Otherwise the current value (0 without one) plus
    // and minus 100000, reported as no bounds.
    std::pair<bool, bool> GetUIRange(const ROString& in_name, double& out_min, double& out_max) const override;
    PluginProperty* GetPluginProperty(const ROString& in_name) const override;
    void GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter) override;

    // IObjectReferenceOwner: a target that changes is announced ("AudioNodeChanged").
    void ValidateReference(IObjectReference*, std::set<IZObject*>&) override {}
    void OnReferenceTargetRenamed(IObjectReference*) override { AnnounceTarget(); }
    void OnReferenceResolved(IObjectReference*) override { AnnounceTarget(); }
    void OnReferenceTargetRemoved(IObjectReference*) override { AnnounceTarget(); }
    void OnReferenceUnresolved(IObjectReference*) override {}
    void OnReferenceTargetDetaching(IObjectReference*) override {}
    // In a music switch container, a target moved out of the container (folders inside it do
    // not count) is cleared on every platform that named it, in one undo step.
    void OnReferenceTargetAttached(IObjectReference* in_pRef) override;
    IZObject* GetOwnerObject() override { return m_pOwner; }
    bool IsReferenceInEffect(IObjectReference*) override { return true; }

private:
    IMultiSwitchAware* OwnerAware() const;
    bool OwnerRecords() const;
    void ChangeLink(const GUID& in_platform, bool in_bLink);
    void AnnounceTarget();

    IZObject* m_pOwner;
    Path m_path;
    PerPlatformObject<IObjectReference> m_targets;
};

// Finds an entry again by its owner's GUID and its path.
class MultiSwitchEntryPropertySetGetter final : public RefCountBase<IPropertySetGetter>
{
public:
    MultiSwitchEntryPropertySetGetter(const GUID& in_owner, const IMultiSwitchEntry::Path& in_path)
        : m_owner(in_owner), m_path(in_path)
    {
    }
    // False when the owner or the entry is gone.
    bool GetPropertySet(CSmartPtr<IPropertySet>& out_set) override;
    // An entry has no GUID of its own: the null GUID (undo steps report its owner instead).
    GUID GetID() const override { return GUID{}; }
    // Another entry getter: owner bytes, then path length (other minus this), then path bytes.
    // Any other getter: the resolved sets' addresses.
    int Compare(IPropertySetGetter* in_pOther) override;

private:
    GUID m_owner;
    IMultiSwitchEntry::Path m_path;
};
