#pragma once
// The data-model object: identity (GUID, short id), name and notes, its place in the ordered
// parent/child tree, references per platform, inclusion per platform, copying and deletion, on
// top of its property set. Every operation has a neutral body in the object base, so classes
// only override.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/strings/StdStr.h"
#include "base/system/FastDelegate.h"
#include "core/objectmodel/ClassInformation.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/IPropertySetGetter.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ValidationIssue.h"
#include "core/objectmodel/ZObjectType.h"

class IEffectAware;
class IZControlInput;
class IModifierAware;
class IMultiSwitchAware;
class IMusicStingerAware;
class IPlugin;
class IPositionAware;
class ISwitchAware;

class IZObject : public IPropertySet, public IObjectReferenceOwner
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

    using ClassInfo = ZObjectClassInfo;

    // What a reference sink receives.
    struct ReferenceChangeInfo
    {
        PropertyDescriptor descriptor;
        IZObject* object = nullptr;
        GUID oldTarget{};
        GUID newTarget{};
    };
    using ReferenceSink = fastdelegate::FastDelegate<void(const ReferenceChangeInfo*)>;

    // A reference as the reference hooks and undo events see it: the target and the further
    // data its record keeps. All empty for no reference.
    struct ReferenceData
    {
        GUID target{};
        CStdStr<wchar_t> targetName;
        GUID targetWorkUnit{};
        ROString pluginName;
        std::uint32_t pluginClassId = 0;
    };

    // One entry per reference name and platform; the null platform holds the linked reference.
    // An entry may hold null (a platform unlinked to no target).
    using ReferenceTable = std::map<PropertyDescriptor, CSmartPtr<IObjectReference>, PropertyDescriptorLess>;

    virtual ZObjectType GetType() const = 0;
    // The type the object counts as (aux bus: bus; MIDI parameter: game parameter;
    // envelope modulator: LFO modulator).
    virtual ZObjectType GetBaseType() const = 0;

    // The object's mix-ins; null for an object without that mix-in.
    virtual IEffectAware* GetEffectAware() = 0;
    virtual IModifierAware* GetModifierAware() = 0;
    virtual const IModifierAware* GetModifierAware() const = 0;
    virtual IMultiSwitchAware* GetMultiSwitchAware() = 0;
    virtual IMusicStingerAware* GetMusicStingerAware() = 0;
    virtual IPlugin* GetPlugin() = 0;
    virtual IPositionAware* GetPositionAware() = 0;
    virtual ISwitchAware* GetSwitchAware() = 0;
    // The object as what drives game-parameter controls (game and MIDI parameters, modulators,
    // acoustic textures); null for every other object. Answers what a cast would, cheaply.
    virtual IZControlInput* AsControlInput() = 0;

    // The class information of the object's type.
    virtual const ClassInfo& GetClassInfo() const = 0;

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
    virtual bool IsClassFlagB() const = 0;
    // Whether the class is a node of the sound hierarchy's tree (the actor-mixer, the sound);
    // false in the object base.
    virtual bool GetNodeFlag() const = 0;
    virtual void FireCreated() = 0;
    virtual void FireLoaded() = 0;
    virtual void RegisterInRepository() = 0;
    virtual bool IsReferenceable() const = 0;
    virtual void SetOwner(IZObject* in_pOwner) = 0;
    virtual IZObject* GetOwner() const = 0;
    virtual void SetCreatedFrom(const GUID& in_guid) = 0;
    virtual GUID GetCreatedFrom() const = 0;

    // Gathers the original files the subtree uses; the object base hands the set to every
    // child in order.
    virtual void ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files) = 0;
    // Whether the subtree holds voice; the object base answers true at the first child that does.
    virtual bool AnyChildTrue() = 0;
    // The playing time range on the platform over the included children (kind: 0 one-shot,
    // 1 unknown, 2 infinite, 3 mixed); 0 and 0 without counted children.
    virtual void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                             float& out_max) = 0;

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

    // The object whose value of the override property named by the key applies to this one:
    // this object or an ancestor whose override flag is set; null when none sets it.
    virtual IZObject* GetSourceOfOverride(const PropertyDescriptor& in_override) const = 0;
    virtual bool IsSourceOfOverride(const PropertyDescriptor& in_override) const = 0;
    // Copies the settings an override property guards into the other object (all of them for
    // the empty name); the object base has none and runs CopyInheritedOverridesTo.
    virtual void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) = 0;
    // The same copying under the name the audio-node layers use; empty in the object base.
    virtual void CopyInheritedOverridesTo(const ROString& in_overrideName, IZObject* in_pTarget) = 0;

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
    // The name shown for the object; the name itself in the object base.
    virtual CStdStr<wchar_t> GetObjectDisplayName() const = 0;
    // The text shown in brackets after the name in name paths; empty in the object base.
    virtual CStdStr<wchar_t> GetNameQualifier() const = 0;
    // A one-line description of the object for lists and tooltips; empty in the object base.
    virtual CStdStr<wchar_t> GetInfoText() const = 0;
    // The object that stands behind this one; the object itself in the object base.
    virtual IZObject* GetEffectiveObject() = 0;
    // The object under whose name this one is listed in name chains; the object itself unless it
    // is owned for naming (a custom state answers the object it belongs to).
    virtual IZObject* GetNamingOwner() const = 0;

    // Points the reference of the key (its linked form when the key is linked) at the target;
    // the null GUID clears it. False, changing nothing, when an existing target is not
    // acceptable for the reference; true otherwise (also when it already pointed there). An
    // embedded old target loses its owner and, when asked, is deleted (not while undoing).
    virtual bool SetReference(const PropertyDescriptor& in_key, const GUID& in_target,
                              const CStdStr<wchar_t>& in_targetName, const GUID& in_targetWorkUnit = GUID{},
                              const ROString& in_pluginName = ROString(), std::uint32_t in_pluginClassId = 0,
                              bool in_bDeleteOldEmbedded = false) = 0;
    // The entry of the key, else (for a platform key) the linked entry; null when none. Counted.
    virtual void GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const = 0;
    virtual bool IsPropertyDeclared(const ROString& in_name) const = 0;
    // Whether the declaration of the reference accepts the target; false when not declared.
    virtual bool IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const = 0;
    // Add the declaration's restricted types or categories; nothing when not declared.
    virtual void GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const = 0;
    virtual void GetRestrictedCategories(const ROString& in_name, std::set<std::int32_t>& io_categories) const = 0;
    virtual const ReferenceTable& GetReferences() const = 0;
    // True for the null platform and for a platform without its own entry.
    virtual bool IsReferenceLinked(const PropertyDescriptor& in_key) const = 0;
    // Links or unlinks the platform's reference; unlinking without a target copies the linked
    // one. False, changing nothing, when the link state is already the one asked for.
    virtual bool SetReferenceLinked(const PropertyDescriptor& in_key, bool in_bLinked,
                                    const GUID& in_target = GUID{},
                                    const CStdStr<wchar_t>& in_targetName = CStdStr<wchar_t>()) = 0;
    // Whether some project platform has its own entry for the name.
    virtual bool HasUnlinkedReference(const ROString& in_name) const = 0;
    // 0 when not declared.
    virtual std::uint32_t GetPropertyFlagsOrZero(const ROString& in_name) const = 0;
    // Whether a property's value and the whole object are valid; problems are appended to the
    // list when one is given (it may be null). True in the object base.
    virtual bool IsPropertyValid(const PropertyDescriptor& in_desc, std::vector<ValidationIssue>* io_pIssues) const = 0;
    virtual bool IsValid(const GUID& in_platform, std::vector<ValidationIssue>* io_pIssues) const = 0;
    // Sinks hear reference changes of the key's name (every name for the empty one), per
    // platform; the same delegate is never registered twice under one key.
    virtual void AddReferenceSink(const PropertyDescriptor& in_key, const ReferenceSink& in_sink,
                                  bool in_bNotifyNow) = 0;
    virtual void RemoveReferenceSink(const PropertyDescriptor& in_key, const ReferenceSink& in_sink) = 0;
    // Plug-in objects answer true.
    virtual bool IsPlugin() const = 0;

    // Sets a brand-new object up from its class's defaults; the repository calls it once,
    // right after creating it (never for a copy or a loaded object), before "Created".
    virtual void InitNewObject() = 0;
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

