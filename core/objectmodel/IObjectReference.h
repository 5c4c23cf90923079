#pragma once
// A reference record names its target by GUID, so it survives the target being absent (not
// loaded yet, in an unloaded work unit, deleted and perhaps brought back by undo). It binds to
// the live target while the repository knows it, keeps the target's last known name and tells
// its owner what happens to the target.
#include <cstdint>
#include <set>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IRefCount.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;
class IObjectReferenceOwner;

// Who made a record, so queries can pick the records they care about.
namespace ReferenceKind
{
constexpr std::int32_t Any = -1;          // query filter: every kind
constexpr std::int32_t Mixed = -2;        // the multi-selection placeholder for differing targets
constexpr std::int32_t SwitchAssignment = 16; // the switch of a switch container's assignments
constexpr std::int32_t LogParameter = 21; // an object parameter of a log message
constexpr std::int32_t Named = 25;        // a named reference of the object base
} // namespace ReferenceKind

// Results of IObjectReference::GetStatus.
enum ReferenceStatus : std::uint32_t
{
    ReferenceStatus_Bound = 2,
    ReferenceStatus_Missing = 4,  // unbound, and not in an unloaded work unit
    ReferenceStatus_Unloaded = 8, // unbound, and the stored work unit is known but not loaded
    ReferenceStatus_Mixed = 0x20, // the multi-selection placeholder
};

// The fixed target of the placeholder record that stands for differing targets.
inline const GUID& MixedReferenceGuid()
{
    static const GUID s_guid{0x3991645F, 0x4357, 0x4E63, {0xB2, 0x38, 0xBA, 0x3B, 0xE4, 0x29, 0x29, 0x9E}};
    return s_guid;
}

class IObjectReference : public IRefCount
{
public:
    virtual GUID GetTargetGuid() const = 0;
    // Refreshes the cached name from a bound target first.
    virtual const CStdStr<wchar_t>& GetTargetName() = 0;
    // The bound target with a reference for the caller; null while unbound.
    virtual void GetTarget(CSmartPtr<IZObject>& out_target) const = 0;
    // Bound: the target's work unit; unbound: the one stored at creation.
    virtual GUID GetTargetWorkUnitGuid() const = 0;
    virtual std::int32_t GetKind() const = 0;
    // Empty for records that are not named references.
    virtual const ROString& GetPropertyName() const = 0;
    // The null GUID for the linked (all-platform) record.
    virtual const GUID& GetPlatformGuid() const = 0;
    // Cached plug-in name and class id of a plug-in target; empty and 0 when none.
    virtual const ROString& GetPluginName() const = 0;
    virtual std::uint32_t GetPluginClassId() const = 0;
    // Copies a bound target's name; the owner hears of a real change. Nothing while unbound.
    virtual void RefreshTargetName() = 0;
    virtual bool IsResolved() const = 0;
    // Binds to the repository's object of the GUID, telling the owner; nothing when bound.
    virtual void ResolveAndNotify() = 0;
    // Unbinds, keeping the target's last name, and tells the owner. Nothing while unbound.
    virtual void DetachTarget() = 0;
    // A ReferenceStatus value.
    virtual std::uint32_t GetStatus() const = 0;
    // Not counted; null when the record has no owner.
    virtual IObjectReferenceOwner* GetReferenceOwner() const = 0;
    // Tells the owner when the record is unbound.
    virtual void NotifyIfUnresolved() = 0;
    // The target or an ancestor entered (left) the tree: forwarded to the owner.
    virtual void OnTargetAttached() = 0;
    virtual void OnTargetDetaching() = 0;

private:
    // Where the reference index holding the record keeps it, written and read by that index
    // alone: among the thousands of records of one target, a record is then found without a search.
    friend class ObjectReferenceMgr;
    const void* m_pIndex = nullptr;
    std::uint32_t m_indexPosition = 0;
};

// Whatever holds reference records and wants to hear about their targets.
class IObjectReferenceOwner
{
public:
    // After loading: a record whose bound target is not acceptable is cleared (and logged);
    // objects that must go because of it are added to the set.
    virtual void ValidateReference(IObjectReference* in_pRef, std::set<IZObject*>& io_toDelete) = 0;
    virtual void OnReferenceTargetRenamed(IObjectReference* in_pRef) = 0;
    virtual void OnReferenceResolved(IObjectReference* in_pRef) = 0;
    // The target is being deleted or destroyed.
    virtual void OnReferenceTargetRemoved(IObjectReference* in_pRef) = 0;
    // Still unbound after a load.
    virtual void OnReferenceUnresolved(IObjectReference* in_pRef) = 0;
    virtual void OnReferenceTargetDetaching(IObjectReference* in_pRef) = 0;
    virtual void OnReferenceTargetAttached(IObjectReference* in_pRef) = 0;
    // The object the owner belongs to; null when it is none.
    virtual IZObject* GetOwnerObject() = 0;
    // Whether the record takes effect now (override settings can make it inactive).
    virtual bool IsReferenceInEffect(IObjectReference* in_pRef) = 0;

protected:
    ~IObjectReferenceOwner() = default;
};
