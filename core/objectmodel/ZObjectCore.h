#pragma once
// The state and algorithms of the object base, compiled once. ZObject forwards to it, passing
// the object itself so that the algorithms reach the overridable operations.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/LazyMultimap.h"

class ZObjectReferenceHooks;

class ZObjectCore
{
public:
    explicit ZObjectCore(std::uint32_t in_creationFlags) : m_creationFlags(in_creationFlags) {}
    // A copy starts detached: same values, no identity, parent or children.
    ZObjectCore(const ZObjectCore& in_other) : m_creationFlags(in_other.m_creationFlags) {}
    ZObjectCore& operator=(const ZObjectCore&) = delete;

    using ReferenceSinkTable =
        LazyMultimap<std::multimap<PropertyDescriptor, IZObject::ReferenceSink, PropertyDescriptorLess>>;

    // The repository's registration of the object; nothing without a repository.
    static void RegisterInRepository(IZObject* in_pObject);
    // Adds the object to the preset manager's set or takes it out; true.
    static bool SetPresetMember(IZObject* in_pObject, bool in_bMember);
    // Whether the project manager has a project open.
    static bool IsProjectOpen();
    static bool IsValidReferenceTarget(const PluginProperty* in_pDecl, IZObject* in_pTarget, const IZObject* in_pOwner);
    static void GetRestrictedTypes(const PluginProperty* in_pDecl, std::set<ZObjectType>& io_types);
    static void GetRestrictedCategories(const PluginProperty* in_pDecl, std::set<std::int32_t>& io_categories);

    // The end of the object: embedded targets it owns lose their owner, children lose their
    // parent and are released.
    void Destroy(IZObject& io_self);

    void SetGuid(IZObject& io_self, const GUID& in_guid);
    void SetShortId(IZObject& io_self, std::uint32_t in_id);
    std::uint32_t GetShortId(IZObject& io_self, bool in_bAllocate);
    void UpdateShortId(IZObject& io_self, bool in_bForce);

    void SetName(IZObject& io_self, const CStdStr<wchar_t>& in_name);
    void SetNotes(IZObject& io_self, const CStdStr<wchar_t>& in_notes);
    void MarkModified(IZObject& io_self);

    bool CanAddChild(const IZObject& in_self, IZObject* in_pChild) const;
    bool AddChild(IZObject& io_self, IZObject* in_pChild);
    bool RemoveChild(IZObject& io_self, IZObject* in_pChild);
    void SetChildren(IZObject& io_self, const std::vector<IZObject*>& in_children, bool in_bNotify);
    void MoveChild(IZObject& io_self, int in_from, int in_to, bool in_bNotify);
    bool RemoveAllChildren(IZObject& io_self);
    bool DeleteAllChildren(IZObject& io_self);
    std::uint32_t GetChildIndex(const IZObject* in_pChild) const;
    std::uint32_t GetChildIndexByGuid(const GUID& in_guid) const;
    void GetChildGuids(std::vector<GUID>& out_guids) const;
    void SetParent(IZObject& io_self, IZObject* in_pParent);
    void GetWorkUnit(const IZObject& in_self, CSmartPtr<IZObject>& out_workUnit) const;

    bool Delete(IZObject& io_self);

    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max, const std::function<bool(IZObject*)>& in_isCounted) const;

    // The reference table.
    // The new target's fields come one by one, so that a name read from a document reaches the
    // new record with no copy on the way.
    bool SetReference(IZObject& io_self, ZObjectReferenceHooks& io_hooks, const PropertyDescriptor& in_key,
                      const GUID& in_target, const CStdStr<wchar_t>& in_targetName, const GUID& in_targetWorkUnit,
                      const ROString& in_pluginName, std::uint32_t in_pluginClassId, bool in_bDeleteOldEmbedded);
    void GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const;
    bool IsReferenceLinked(const PropertyDescriptor& in_key) const;
    bool SetReferenceLinked(IZObject& io_self, ZObjectReferenceHooks& io_hooks, const PropertyDescriptor& in_key,
                            bool in_bLinked, const GUID& in_target, const CStdStr<wchar_t>& in_targetName);
    // The references part of CopyPlatformSettings: the source platform's own references become
    // the target platform's (embedded targets duplicated).
    void CopyPlatformReferences(IZObject& io_self, const GUID& in_from, const GUID& in_to);
    bool HasUnlinkedReference(const ROString& in_name) const;
    // False when the delegate is registered under the key already.
    bool AddReferenceSink(const PropertyDescriptor& in_key, const IZObject::ReferenceSink& in_sink);
    // The keys a new sink hears about at once: its own, or each declared reference's for the
    // empty name.
    static std::vector<PropertyDescriptor> SinkNotifyKeys(const IZObject& in_self, const PropertyDescriptor& in_key);
    // The target GUID the key reads now; null without a reference.
    GUID CurrentTarget(const PropertyDescriptor& in_key) const;
    void RemoveReferenceSink(const PropertyDescriptor& in_key, const IZObject::ReferenceSink& in_sink);
    void FireReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old,
                              const GUID& in_new);
    // Whether the record is held in this object's table.
    bool HoldsReference(const IObjectReference* in_pRef) const;
    // The key under which the table holds the record; false when it does not hold it.
    bool FindReferenceKey(const IObjectReference* in_pRef, PropertyDescriptor& out_key) const;
    void ValidateReference(IZObject& io_self, IObjectReference* in_pRef);
    void OnReferenceResolved(IZObject& io_self, IObjectReference* in_pRef);
    void ClearReference(IZObject& io_self, IObjectReference* in_pRef);

    bool IsIncluded(const IZObject& in_self, const GUID& in_platform, bool in_bWithAncestors) const;
    bool IsParentIncluded(const GUID& in_platform) const;
    void SetInclusion(IZObject& io_self, const GUID& in_platform, bool in_bIncluded);
    void OnInclusionChanged(IZObject& io_self, bool in_bRecurse, bool in_bSelf);
    // After the property sinks: inclusion and colour notifications.
    void AfterPropertyChanged(IZObject& io_self, const PropertyDescriptor& in_desc);

    bool CopyTo(IZObject& io_self, IZObject* in_pTarget, bool in_bWithChildren);
    bool CreateDuplicate(IZObject& io_self, IZObject*& out_pCopy, const CStdStr<wchar_t>& in_name,
                         const CStdStr<wchar_t>& in_notes, bool in_bWithChildren);
    void CopyPlatformSettings(IZObject& io_self, const GUID& in_from, const GUID& in_to);

    // Processing states of the object base.
    void OnChildBatchEntered(IZObject& io_self);
    void OnChildBatchLeft(IZObject& io_self);
    void LogPropertyLoadIssue(IZObject& io_self, int in_kind, const PropertyDescriptor& in_desc,
                              const za::Variant& in_value);
    // Before destruction: the preset set and, unless deleted, the references to the object.
    void OnFinalRelease(IZObject& io_self);

    // Ordered so that the small members fill the word after the short id.
    GUID m_guid{};
    std::uint32_t m_shortId = 0;
    std::uint32_t m_creationFlags;
    CStdStr<wchar_t> m_name;
    CStdStr<wchar_t> m_notes;
    GUID m_createdFrom{};
    IZObject* m_pOwner = nullptr;
    IZObject* m_pParent = nullptr;
    std::vector<IZObject*> m_children;
    bool m_bDeleted = false;
    // Between the start and the end of Delete.
    bool m_bDeleting = false;
    IZObject::ReferenceTable m_references;
    ReferenceSinkTable m_referenceSinks;
};

// Object-local operations.
class IZObjectLocal
{
public:
    // Announces an inclusion change of the object (self) or of an ancestor, down the subtree
    // when asked.
    virtual void OnInclusionChanged(bool in_bRecurse, bool in_bSelf) = 0;

protected:
    ~IZObjectLocal() = default;
};
