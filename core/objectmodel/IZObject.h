#pragma once
// The data-model object: identity (GUID, short id), name and notes, its place in the ordered
// parent/child tree, inclusion per platform, copying and deletion, on top of its property set.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/IPropertySetGetter.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"

class IObjectReference;

class IZObject : public IPropertySet
{
public:
    // Raised while the object is being loaded from a document.
    static constexpr std::uint32_t kPropertySetState_Loading = State_Loading;

    // Creation flags, fixed for the object's life.
    enum CreationFlags : std::uint32_t
    {
        Creation_Temporary = 0x1, // no notifications, no undo, no short id, not enumerated
        Creation_Embedded = 0x2,  // owned by the one object that references it
    };

    // How the short id is made and where the repository indexes it.
    enum ShortIdMode : std::int32_t
    {
        ShortId_None = 0,
        ShortId_Generated = 1,
        ShortId_NameInType = 2,
        ShortId_NameInParent = 3,
        ShortId_NameShared = 4,
        ShortId_NameUnindexed = 5,
    };

    virtual ZObjectType GetType() const = 0;
    // The type the object counts as (aux bus: bus; MIDI parameter: game parameter;
    // envelope modulator: LFO modulator).
    virtual ZObjectType GetBaseType() const = 0;

    // Identity. While loading, a GUID another registered object has is replaced by a new one
    // (logged).
    virtual void SetGuid(const GUID& in_guid) = 0;
    virtual void RegenerateGuid() = 0;
    virtual const GUID& GetGuid() const = 0;
    // 0 is ignored.
    virtual void SetShortId(std::uint32_t in_id) = 0;
    // With allocation, an object without id asks for one first; 0 when it has none.
    virtual std::uint32_t GetShortId(bool in_bAllocate) = 0;
    virtual void UpdateShortId(bool in_bForce) = 0;
    virtual ShortIdMode GetShortIdMode() const = 0;

    virtual bool IsPlayable() const = 0;
    // The sound engine's id of a declared property; 0xFFFFFFFF when not declared.
    virtual std::uint32_t GetAudioEngineID(const ROString& in_name) const = 0;
    virtual void FireCreated() = 0;
    virtual void FireLoaded() = 0;
    virtual void RegisterInRepository() = 0;
    virtual bool IsReferenceable() const = 0;
    virtual void SetOwner(IZObject* in_pOwner) = 0;
    virtual IZObject* GetOwner() const = 0;
    virtual void SetCreatedFrom(const GUID& in_guid) = 0;
    virtual GUID GetCreatedFrom() const = 0;

    // Nothing when the name is the current one (exact comparison).
    virtual void SetName(const CStdStr<wchar_t>& in_name) = 0;
    virtual const CStdStr<wchar_t>& GetName() const = 0;
    virtual bool CanRename() const = 0;
    virtual void SetNotes(const CStdStr<wchar_t>& in_notes) = 0;
    virtual CStdStr<wchar_t> GetNotes() const = 0;

    // Children, in order; the list holds one reference per child.
    virtual std::uint32_t GetChildCount() const = 0;
    virtual const std::vector<IZObject*>& GetChildList() const = 0;
    // Replaces the content by the children, each with a reference.
    virtual void GetChildren(std::vector<CSmartPtr<IZObject>>& out_children) const = 0;
    virtual void GetChildGuids(std::vector<GUID>& out_guids) const = 0;
    virtual void SetChildren(const std::vector<IZObject*>& in_children, bool in_bNotify) = 0;
    // Nothing when an index is out of range or from equals to.
    virtual void MoveChild(int in_from, int in_to, bool in_bNotify) = 0;
    // False for null, the object itself, an ancestor or a type the class does not allow.
    virtual bool CanAddChild(IZObject* in_pChild) const = 0;
    // Moves a child that has another parent; false when refused.
    virtual bool AddChild(IZObject* in_pChild) = 0;
    // False for null or a non-child. The caller keeps its own reference.
    virtual bool RemoveChild(IZObject* in_pChild) = 0;
    virtual bool RemoveAllChildren() = 0;
    virtual bool DeleteAllChildren() = 0;
    // 0xFFFFFFFF when absent.
    virtual std::uint32_t GetChildIndex(IZObject* in_pChild) const = 0;
    virtual std::uint32_t GetChildIndexByGuid(const GUID& in_guid) const = 0;
    // 0 for an index out of range.
    virtual std::uint32_t GetChildShortId(std::uint32_t in_index) = 0;
    // The null GUID without parent.
    virtual GUID GetParentGuid() const = 0;
    // Borrowed; null for a root object.
    virtual IZObject* GetParent() const = 0;
    // Stores the pointer only; AddChild and RemoveChild call it.
    virtual void SetParent(IZObject* in_pParent, bool in_bLoading) = 0;
    // The parent, else the owner, else null.
    virtual void GetParentOrOwner(CSmartPtr<IZObject>& out_object) const = 0;
    // This object or the nearest one above it that is a work unit; null when none.
    virtual void GetWorkUnit(CSmartPtr<IZObject>& out_workUnit) const = 0;
    virtual GUID GetWorkUnitGuid() const = 0;

    virtual bool HasInclusion() const = 0;
    // True when the object has no inclusion.
    virtual bool IsIncluded(const GUID& in_platform, bool in_bWithAncestors) const = 0;
    virtual bool IsParentIncluded(const GUID& in_platform) const = 0;
    virtual void SetIncluded(const GUID& in_platform) = 0;
    virtual void SetExcluded(const GUID& in_platform) = 0;

    // False when the target is not of the same concrete class.
    virtual bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) = 0;
    // The copy (with a reference for the caller) in out; false without a copy.
    virtual bool CreateDuplicate(IZObject*& out_pCopy, const CStdStr<wchar_t>& in_name,
                                 const CStdStr<wchar_t>& in_notes) = 0;
    virtual bool CopyPropertiesTo(IZObject* in_pTarget) = 0;
    virtual bool SetPresetMember(bool in_bMember) = 0;
    virtual CStdStr<wchar_t> GetNameCopy() const = 0;
    virtual bool IsTemporary() const = 0;
    virtual std::uint32_t GetCreationFlags() const = 0;
    virtual CStdStr<wchar_t> GetDynamicName() const = 0;
    virtual IZObject* GetEffectiveObject() = 0;
    virtual bool IsPropertyDeclared(const ROString& in_name) const = 0;
    // 0 when not declared.
    virtual std::uint32_t GetPropertyFlagsOrZero(const ROString& in_name) const = 0;
    // A counted getter that finds this object again by GUID.
    virtual void GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter) = 0;
};

// Settings associated with another object, which it names by GUID.
class IZObjectSettingAssoc
{
public:
    virtual GUID GetAssociatedGuid() const = 0;

protected:
    ~IZObjectSettingAssoc() = default;
};

// The object that stands for several objects edited together.
class IZMultiObject
{
public:
    // Borrowed, in their order.
    virtual std::vector<IZObject*> GetObjects() const = 0;

protected:
    ~IZMultiObject() = default;
};
