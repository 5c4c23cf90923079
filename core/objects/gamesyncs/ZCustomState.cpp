#include "core/objects/gamesyncs/ZCustomState.h"

#include "base/strings/DisplayText.h"
#include "core/editing/states/StateTransitionUndo.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/props/CProp.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/constants/AttrNames.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
constexpr std::uint32_t kFlagAdditive = 0x2;
constexpr std::uint32_t kFlagMultiplicative = 0x4;
constexpr std::uint32_t kFlagBoolean = 0x8;
constexpr std::uint32_t kFlagHidden = 0x10;
constexpr std::uint32_t kFlagSupportsStates = 0x200;
// Exclusive, additive, multiplicative, boolean, link, modifier and state support.
constexpr std::uint32_t kFlagsNotOfStates = 0x26f;

const std::uint32_t& CustomStateClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_CustomState)->ClassId();
    return s_classId;
}

double RealOf(za::Variant in_value)
{
    za::VariantChangeType(in_value, za::VT_R8);
    return in_value.m_value.r8;
}

// A property's value while no state changes it.
double NeutralValue(std::uint32_t in_flags)
{
    return (in_flags & kFlagMultiplicative) && !(in_flags & kFlagAdditive) ? 1.0 : 0.0;
}
} // namespace

ZCustomState::ZCustomState(std::uint32_t in_creationFlags) : Base(&CustomStateClassId(), in_creationFlags) {}

void ZCustomState::SetOwner(IZObject* in_pOwner)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    IZObject* pPrevious = GetOwner();
    if (IsUndoEnabled())
        MixinUndo::Record(new StateUndo_SetOwner(this, pPrevious ? pPrevious->GetGuid() : GUID{}));
    Base::SetOwner(in_pOwner);
    // A plug-in owner's property set is bound to its plug-in's class, any other to its type's.
    SetClassId(in_pOwner ? in_pOwner->GetClassId() : CustomStateClassId());
}

CStdStr<wchar_t> ZCustomState::GetDynamicName() const
{
    IZObject* pOwner = GetOwner();
    const IStateAware* pAware = pOwner ? pOwner->GetStateAware() : nullptr;
    if (!pAware)
        return {};
    CSmartPtr<IZObject> state;
    pAware->GetStateOfCustomState(const_cast<ZCustomState*>(this), state);
    if (!state)
        return {};
    CStdStr<wchar_t> text = StringHelp::Localize(L"{0} (Custom)");
    const auto at = text.find(L"{0}");
    if (at != CStdStr<wchar_t>::npos)
        text.replace(at, 3, state->GetName());
    return text;
}

IZObject* ZCustomState::GetNamingOwner() const
{
    IZObject* pOwner = GetOwner();
    return pOwner ? pOwner : const_cast<ZCustomState*>(this);
}

PluginProperty* ZCustomState::GetPluginProperty(const ROString& in_name) const
{
    IZObject* pOwner = GetOwner();
    return pOwner ? pOwner->GetPluginProperty(in_name) : Base::GetPluginProperty(in_name);
}

std::uint32_t ZCustomState::OwnerFlags(const ROString& in_name) const
{
    std::uint32_t flags = 0;
    IZObject* pOwner = GetOwner();
    return pOwner && pOwner->GetPropertyFlags(in_name, flags) ? flags : 0;
}

bool ZCustomState::GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    IZObject* pOwner = GetOwner();
    if (!pOwner || !pOwner->GetPluginProperty(in_desc.name))
        return Base::GetDeclaredDefaultValue(in_desc, out_value);
    const std::uint32_t flags = OwnerFlags(in_desc.name);
    if (flags & kFlagAdditive)
        out_value = za::Variant(0.0f);
    else if (flags & kFlagMultiplicative)
        out_value = za::Variant(1.0f);
    else if (flags & kFlagBoolean)
        out_value = za::Variant(false);
    else
        out_value = pOwner->GetPluginProperty(in_desc.name)->DefaultValue();
    return true;
}

bool ZCustomState::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    IZObject* pOwner = GetOwner();
    if (!pOwner)
        return Base::GetPropertyFlags(in_name, out_flags);
    std::uint32_t flags = 0;
    if (!pOwner->GetPropertyFlags(in_name, flags))
        return false;
    flags &= ~kFlagsNotOfStates;
    if (const IStateAware* pAware = pOwner->GetStateAware(); pAware && !pAware->IsStateProperty(in_name))
        flags |= kFlagHidden;
    out_flags = flags;
    return true;
}

bool ZCustomState::GetValueType(const ROString& in_name, za::VariantType& out_type) const
{
    IZObject* pOwner = GetOwner();
    return pOwner ? pOwner->GetValueType(in_name, out_type) : Base::GetValueType(in_name, out_type);
}

bool ZCustomState::GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const
{
    IZObject* pOwner = GetOwner();
    if (!pOwner)
        return Base::GetPropertyRange(in_name, out_min, out_max);
    if (!pOwner->GetPropertyRange(in_name, out_min, out_max))
        return false;
    if (OwnerFlags(in_name) & kFlagAdditive)
    {
        const double span = RealOf(out_max) - RealOf(out_min);
        out_min = za::Variant(-span);
        out_max = za::Variant(span);
    }
    return true;
}

std::pair<bool, bool> ZCustomState::GetUIRange(const ROString& in_name, double& out_min, double& out_max) const
{
    IZObject* pOwner = GetOwner();
    if (!pOwner)
        return Base::GetUIRange(in_name, out_min, out_max);
    double min = 0.0, max = 0.0;
    const std::pair<bool, bool> has = pOwner->GetUIRange(in_name, min, max);
    if (!(has.first || has.second))
        return has;
    if (OwnerFlags(in_name) & kFlagAdditive)
    {
        const double span = (has.second ? max : 0.0) - (has.first ? min : 0.0);
        out_min = -span;
        out_max = span;
        return {true, true};
    }
    if (has.first)
        out_min = min;
    if (has.second)
        out_max = max;
    return has;
}

void ZCustomState::SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const
{
    IZObject* pOwner = GetOwner();
    if (!pOwner)
    {
        Base::SetUserInterfaceAttributesToProp(in_name, io_pProp);
        return;
    }
    pOwner->SetUserInterfaceAttributesToProp(in_name, io_pProp);
    double min = 0.0, max = 0.0;
    const std::pair<bool, bool> has = GetUIRange(in_name, min, max);
    if (!io_pProp)
        return;
    if (has.first)
        io_pProp->Attr(AttrNames::UIMin, za::VT_R8, 0) = min;
    if (has.second)
        io_pProp->Attr(AttrNames::UIMax, za::VT_R8, 0) = max;
}

bool ZCustomState::GetPropertyNames(std::vector<ROString>& io_names) const
{
    IZObject* pOwner = GetOwner();
    return pOwner ? pOwner->GetPropertyNames(io_names) : Base::GetPropertyNames(io_names);
}

bool ZCustomState::HasProperty(const ROString& in_name) const
{
    IZObject* pOwner = GetOwner();
    return pOwner ? pOwner->HasProperty(in_name) : Base::HasProperty(in_name);
}

void ZCustomState::ResetStateProperties(const Names& in_names)
{
    if (!GetOwner())
        return;
    for (const ROString& name : in_names)
    {
        const std::uint32_t flags = OwnerFlags(name);
        za::Variant current;
        if (!(flags & kFlagSupportsStates) || !GetValue(PropertyDescriptor(GUID{}, name), current))
            continue;
        za::Variant neutral((flags & kFlagMultiplicative) ? 1.0 : 0.0);
        za::VariantChangeType(neutral, current.m_vt);
        SetValue(PropertyDescriptor(GUID{}, name), neutral);
    }
}

void ZCustomState::RemoveStateProperties(const Names& in_names)
{
    if (!GetOwner())
        return;
    for (const ROString& name : in_names)
        ClearValue(PropertyDescriptor(GUID{}, name));
}

void ZCustomState::SetPropertiesToDefault(const Names& in_names)
{
    IZObject* pOwner = GetOwner();
    if (!pOwner)
        return;
    for (const ROString& name : in_names)
    {
        if (const PluginProperty* pDescription = pOwner->GetPluginProperty(name))
            SetValue(PropertyDescriptor(GUID{}, name), pDescription->DefaultValue());
    }
}

bool ZCustomState::HasModifiedValues() const
{
    IZObject* pOwner = GetOwner();
    const IStateAware* pAware = pOwner ? pOwner->GetStateAware() : nullptr;
    if (!pAware)
        return false;
    for (const ROString& name : pAware->GetStateProperties())
    {
        if (!pOwner->GetPluginProperty(name))
            continue;
        za::Variant value;
        GetValue(PropertyDescriptor(GUID{}, name), value);
        if (static_cast<float>(RealOf(value)) != static_cast<float>(NeutralValue(OwnerFlags(name))))
            return true;
    }
    return false;
}
