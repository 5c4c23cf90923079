#pragma once
// A dialogue event (type 45): maps paths of switch and state values to the object of the
// actor-mixer hierarchy that plays for them. The same group may be an argument twice.
#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZMultiSwitchAware.h"
#include "core/objectmodel/ZObjectBase.h"

class IZDialogueEvent : public IMultiSwitchAware, public IZObject
{
};

class ZDialogueEvent final : public ZMultiSwitchAware<ZObjectBase<IZDialogueEvent, 1>>
{
    using Base = ZMultiSwitchAware<ZObjectBase<IZDialogueEvent, 1>>;

public:
    explicit ZDialogueEvent(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_DialogueEvent; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInType; }
    CStdStr<wchar_t> GetTypeName() const override { return L"DialogueEvent"; }
    void SetName(const CStdStr<wchar_t>& in_name) override;

    bool AllowsDuplicateArguments() const override { return true; }
    // The project's top work unit of the actor-mixer hierarchy; null when there is none.
    void GetTargetRoot(CSmartPtr<IZObject>& out_root) const override;
    // True for a GUID that names no object; otherwise only objects of the actor-mixer hierarchy
    // that play (not work units, folders, actor-mixers or audio file sources).
    bool IsValidTarget(const GUID& in_object) const override;
};
