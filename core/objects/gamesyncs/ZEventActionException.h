#pragma once
// The action exception (type 72): a child of an action of scope All naming, by "Target", one
// object that the action leaves alone.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZEventAction.h"

class ZEventActionException final : public ZObjectBase<IZEventActionException, 0>
{
    using Base = ZObjectBase<IZEventActionException, 0>;

public:
    explicit ZEventActionException(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_EventActionException; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"EventActionException"; }

    // "Except <target name>", or the localised "Except (no object)".
    CStdStr<wchar_t> GetDynamicName() const override;
    // "Target": null, no parent yet, or a type the parent action may target.
    bool IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const override;
    // "Target": the parent action's answer; nothing without a parent.
    void GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const override;
    void GetRestrictedCategories(const ROString& in_name, std::set<std::int32_t>& io_categories) const override;
    // A new "Target" is announced as an element change of the parent action.
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_newTarget) override;
};
