#pragma once
// The event action (type 11): one step of an event. Changing its type clears a target that no
// longer suits it and drops its exceptions when it leaves scope All, all in one undo step. It
// checks its target and, for Set Game Parameter, the value it sets, and follows the range of the
// game parameter it sets.
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZEventAction.h"
#include "core/objects/modulators/IZControlInput.h"

class IZEventActionModifierAware : public IZEventAction, public IModifierAware
{
};

class ZEventAction final : public ZModifierAware<ZObjectBase<IZEventActionModifierAware, 1>>, public IControlInputClient
{
    using Base = ZModifierAware<ZObjectBase<IZEventActionModifierAware, 1>>;

public:
    explicit ZEventAction(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Action; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"Action"; }

    ZEventActionEnum::ZEventActionType GetActionType() const override;
    ZEventActionEnum::ZEventActionScope GetActionScope() const override;
    bool IsGlobal() const override;
    void SetGlobal(bool in_bGlobal) override;
    bool IsActionTypeValid() const override;
    bool IsActionTypeKnown() const override;
    bool IsIncludedOnPlatform(const GUID& in_platform) const override;
    // Whether the type is one the action's type may target.
    bool IsTargetTypeAllowed(ZObjectType in_type) const;

    // "Scope" reads 0 for Play and Set Switch and 1 for the three state types, whatever is stored.
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override;
    // One undo step. A new "ActionType" first clears a target that does not suit it and, unless
    // the new scope is All, deletes the exceptions (scope All clears the target); a value that
    // cannot be stored changes nothing and answers false.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // "GameParameterValue" spans what the targeted game parameter allows.
    bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const override;
    // Only "Inclusion" may differ per platform.
    bool IsLinked(const PropertyDescriptor& in_desc) const override;

    // A Play action hands both to its target; other actions add nothing and answer false.
    void ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files) override;
    bool AnyChildTrue() override;
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // "<type text> - <target name>", "<type text> - <n> exception(s)" or "<type text> - (no object)".
    CStdStr<wchar_t> GetDynamicName() const override;
    // "Target": null, or of a type the action's type may target and not leading back to the
    // action's event; nothing for scope All.
    bool IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const override;
    void GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const override;
    void GetRestrictedCategories(const ROString& in_name, std::set<std::int32_t>& io_categories) const override;
    // Checks "Target" and, for Set Game Parameter, "GameParameterValue"; other names are valid.
    bool IsPropertyValid(const PropertyDescriptor& in_desc, std::vector<ValidationIssue>* io_pIssues) const override;
    bool IsValid(const GUID& in_platform, std::vector<ValidationIssue>* io_pIssues) const override;
    // Whether the current target suits the stored value; appends the reason when it does not.
    bool IsTargetValidForActionType(std::int32_t in_value, std::vector<ValidationIssue>* io_pIssues) const;

    void OnReferenceResolved(IObjectReference* in_pRef) override;
    // A deleted target stays referenced (the action then reports it missing).
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_newTarget) override;
    // A target that cannot be found stays, silently.
    void OnReferenceNotFound(IObjectReference* in_pRef) override;

    GUID GetControlInputID() const override;
    // Rescales (mode 1) or clamps "GameParameterValue" and its randomizer offsets to the new range.
    void OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax, const double* in_pNewMin,
                                    const double* in_pNewMax, int in_rescaleMode) override;

protected:
    void OnLoaded() override;

private:
    void RefreshTypeValid() const;
    void FireValidityChanged();
    bool IsTargetReference(const IObjectReference* in_pRef) const;
    bool CanStoreActionType(const PropertyDescriptor& in_desc, const za::Variant& in_value) const;
    void ClearTarget();

    mutable bool m_typeValid = false;
};
