#include "core/objects/modifiers/Modifier.h"

#include "base/strings/Utf8.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"

namespace
{
const ROString& EnabledName()
{
    static const ROString s_name("Enabled");
    return s_name;
}
const ROString& MinName()
{
    static const ROString s_name("Min");
    return s_name;
}
const ROString& MaxName()
{
    static const ROString s_name("Max");
    return s_name;
}

const std::uint32_t& ClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Modifier)->ClassId();
    return s_classId;
}

// An empty bound counts as 0.
double AsDouble(za::Variant in_value)
{
    if (!za::VariantChangeType(in_value, za::VT_R8))
        return 0.0;
    return in_value.m_value.r8;
}
} // namespace

Modifier::Modifier(std::uint32_t in_creationFlags) : Base(&ClassId(), in_creationFlags) {}

void Modifier::Connect(const GUID& in_owner, const PropertyDescriptor& in_target)
{
    m_ownerId = in_owner;
    m_target = in_target;
}

bool Modifier::GetEnabledValue(const GUID& in_platform, za::Variant& out_value) const
{
    return GetValue(PropertyDescriptor(in_platform, EnabledName()), out_value);
}

bool Modifier::GetEnabledValue(za::Variant& out_value) const
{
    return GetEnabledValue(GUID{}, out_value);
}

bool Modifier::IsEnabled() const
{
    za::Variant value;
    if (!GetEnabledValue(value) || !za::VariantChangeType(value, za::VT_BOOL))
        return true;
    return value.m_value.boolVal != 0;
}

void Modifier::SetEnabled(bool in_bEnabled, const GUID& in_platform)
{
    // Without a stored value the modifier counts as on, so any request is stored: disabling a
    // new modifier must not be lost.
    za::Variant value;
    const bool bStored = GetEnabledValue(in_platform, value) && za::VariantChangeType(value, za::VT_BOOL);
    if (!bStored || (value.m_value.boolVal != 0) != in_bEnabled)
        SetValue(PropertyDescriptor(in_platform, EnabledName()), za::Variant(in_bEnabled));
}

void Modifier::SetEnabled(bool in_bEnabled)
{
    SetEnabled(in_bEnabled, GUID{});
}

IZObject::ShortIdMode Modifier::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_Modifier, GetCreationFlags()));
}

bool Modifier::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (!Base::SetValue(in_desc, in_value))
        return false;
    if (GetStateFlags() & IPropertySet::State_Loading)
        return true;
    const CSmartPtr<IZObject> owner = FindOwner();
    if (IModifierAware* pAware = owner ? owner->GetModifierAware() : nullptr)
        pAware->NotifyModifierChanged(m_target, in_desc.name == EnabledName() ? 0 : 1);
    return true;
}

bool Modifier::GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const
{
    const CSmartPtr<IZObject> owner = FindOwner();
    if (!owner)
        return Base::GetPropertyRange(in_name, out_min, out_max);
    za::Variant ownerMin, ownerMax;
    owner->GetPropertyRange(m_target.name, ownerMin, ownerMax);
    const double span = AsDouble(ownerMax) - AsDouble(ownerMin);
    if (in_name == MinName())
    {
        out_min = za::Variant(-span);
        out_max = za::Variant(std::int32_t(0));
        return true;
    }
    if (in_name == MaxName())
    {
        out_min = za::Variant(std::int32_t(0));
        out_max = za::Variant(span);
        return true;
    }
    return false;
}

std::pair<bool, bool> Modifier::GetUIRange(const ROString& in_name, double& out_min, double& out_max) const
{
    const CSmartPtr<IZObject> owner = FindOwner();
    const bool bOffset = in_name == MinName() || in_name == MaxName();
    if (owner && bOffset && owner->GetPluginProperty(m_target.name))
    {
        za::Variant declaredMin, declaredMax;
        const bool bDeclared = owner->GetPropertyRange(m_target.name, declaredMin, declaredMax);
        double low = bDeclared ? AsDouble(declaredMin) : 0.0;
        double high = bDeclared ? AsDouble(declaredMax) : 0.0;
        double uiMin = 0.0, uiMax = 0.0;
        const std::pair<bool, bool> ui = owner->GetUIRange(m_target.name, uiMin, uiMax);
        if (ui.first)
            low = uiMin;
        if (ui.second)
            high = uiMax;
        if (bDeclared || (ui.first && ui.second))
        {
            const double span = high - low;
            out_min = in_name == MinName() ? -span : 0.0;
            out_max = in_name == MinName() ? 0.0 : span;
            return {true, true};
        }
    }
    return Base::GetUIRange(in_name, out_min, out_max);
}

void Modifier::GetParentOrOwner(CSmartPtr<IZObject>& out_object) const
{
    out_object = FindOwner();
}

IZObject* Modifier::GetEffectiveObject()
{
    // The repository holds the owner while it is registered.
    return FindOwner().Get();
}

bool Modifier::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!dynamic_cast<IZModifier*>(in_pTarget))
        return false;
    return Base::CopyTo(in_pTarget, in_bWithChildren);
}

CStdStr<wchar_t> Modifier::GetDynamicName() const
{
    const CSmartPtr<IZObject> owner = FindOwner();
    const CStdStr<wchar_t> property =
        owner ? owner->GetDisplayName(m_target.name) : CStdStr<wchar_t>(za::Utf8ToWide(m_target.name.c_str()).c_str());
    CStdStr<wchar_t> name;
    name.Format(L"Randomizer: %s", property.c_str());
    return name;
}

CSmartPtr<IZObject> Modifier::FindOwner() const
{
    CSmartPtr<IZObject> owner;
    IDataManager* pRepository = IDataManager::Get();
    if (pRepository && !(m_ownerId == GUID{}))
        owner.Attach(pRepository->GetObject(m_ownerId));
    return owner;
}
