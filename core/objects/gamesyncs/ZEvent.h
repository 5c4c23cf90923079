#pragma once
// The event (type 10): what game code posts. Its ordered children are its actions; apart from
// them it holds only what every object holds. It admits any action that does not lead back to
// it, is valid when it has actions and all of them are, and estimates its playing time from its
// Play actions.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZEvent.h"

class ZEvent final : public ZObjectBase<IZEvent, 1>
{
    using Base = ZObjectBase<IZEvent, 1>;

public:
    explicit ZEvent(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Event; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"Event"; }
    // Name-hash short ids follow the name.
    void SetName(const CStdStr<wchar_t>& in_name) override;

    // "Inclusion" is not shown; false, flags untouched, for an undeclared name.
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    // Min and max over the included Play actions' targets with their delays; min is 0 unless
    // some counted Play action always plays. Both are the largest float, and the walk stops,
    // at a target of infinite kind (2). 0 and 0, kind untouched, without actions.
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;
    // Only actions, and none that posts this event, directly or through other events.
    bool CanAddChild(IZObject* in_pChild) const override;
    // False with "Event is empty." for an event without actions; otherwise false at the first
    // invalid action, whose issues are followed by "Event contains invalid actions.".
    bool IsValid(const GUID& in_platform, std::vector<ValidationIssue>* io_pIssues) const override;
};
