#include "core/objects/gamesyncs/ZGameParameter.h"

#include <cmath>

#include "base/strings/DisplayText.h"
#include "base/strings/GuidText.h"
#include "base/strings/NumberText.h"
#include "core/editing/gameparams/IRTPCManager.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/project/IUserPreferences.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/props/CProp.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/UndoReplay.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/constants/AttrNames.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/notifications/NotifyChannels.h"

using ControlInputCore::Clamp;
using ControlInputCore::ToReal;

namespace
{
const std::uint32_t& ClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_GameParameter)->ClassId();
    return s_classId;
}

PropertyDescriptor Shared(const ROString& in_name)
{
    return PropertyDescriptor(GUID{}, in_name);
}

bool IsRampingProperty(const ROString& in_name)
{
    return in_name == PropNames::FilterTimeDown || in_name == PropNames::FilterTimeUp ||
           in_name == PropNames::RTPCRamping || in_name == PropNames::SlewRateDown || in_name == PropNames::SlewRateUp;
}

// The range a built-in parameter implies; false for values that imply none. 1 keeps the
// current Max.
bool BuiltInRange(std::int32_t in_param, double in_currentMax, double& out_min, double& out_max)
{
    switch (in_param)
    {
    case 1: out_min = 0.0; out_max = in_currentMax; return true;
    case 2: out_min = -180.0; out_max = 180.0; return true;
    case 3: out_min = -90.0; out_max = 90.0; return true;
    case 4:
    case 7: out_min = 0.0; out_max = 180.0; return true;
    case 5:
    case 6:
    case 8: out_min = 0.0; out_max = 100.0; return true;
    default: return false;
    }
}

IRTPCManager* RTPCManagerService()
{
    za::IServiceProvider* pServices = za::g_serviceProviderInstance;
    return pServices ? dynamic_cast<IRTPCManager*>(pServices->GetService(ServiceId::RTPCManager)) : nullptr;
}
} // namespace

ZGameParameter::ZGameParameter(std::uint32_t in_creationFlags) : Base(&ClassId(), in_creationFlags) {}

IZObject::ShortIdMode ZGameParameter::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_GameParameter, GetCreationFlags()));
}

bool ZGameParameter::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (in_desc.name == PropNames::SimulationValue)
    {
        SetSimulationValue(ToReal(in_value), in_desc.platform, 1);
        return true;
    }
    if (in_desc.name == PropNames::InitialValue)
    {
        double value = ToReal(in_value);
        // Loaded, undone and redone values are kept as they come; loading clamps at its end.
        if (IsUndoEnabled() && !(GetStateFlags() & IPropertySet::State_Loading) && !UndoReplay::IsUndoingOrRedoing())
        {
            double min = 0.0, max = 0.0;
            GetRange(min, max);
            value = Clamp(value, min, max);
        }
        const bool bStored = Base::SetValue(in_desc, za::Variant(value));
        if (bStored)
            ControlInputCore::FireDefaultChanged(this, value);
        return bStored;
    }
    return SetOtherValue(in_desc, in_value);
}

bool ZGameParameter::SetOtherValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const bool bMin = in_desc.name == PropNames::Min;
    const bool bMax = in_desc.name == PropNames::Max;
    // A bound that is not finite would make every rescale of the bound curves divide by NaN.
    if ((bMin || bMax) && !std::isfinite(ToReal(in_value)))
        return false;
    const bool bLoading = (GetStateFlags() & IPropertySet::State_Loading) != 0;
    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(new ComplexUndoWithFirstEventName());
    const bool bStored = Base::SetValue(in_desc, in_value);
    if (bStored && !bLoading)
    {
        if (bMin || bMax)
        {
            RTPCNotify::FireGameParameterChanged(this, RTPCNotify::rosRangeChanged);
            const double bound = ToReal(in_value);
            if ((bMin && m_simulationValue < bound) || (bMax && m_simulationValue > bound))
                SetValue(Shared(PropNames::SimulationValue), za::Variant(bound));
        }
        else if (IsRampingProperty(in_desc.name))
        {
            RTPCNotify::FireGameParameterChanged(this, RTPCNotify::rosRampingChanged);
        }
        else if (in_desc.name == PropNames::BindToBuiltInParam)
        {
            if (!UndoReplay::IsUndoingOrRedoing())
                ApplyBuiltInParam(in_desc);
            RTPCNotify::FireGameParameterChanged(this, RTPCNotify::rosBuiltInParamChanged);
        }
    }
    group.Close(nullptr);
    return bStored;
}

void ZGameParameter::ApplyBuiltInParam(const PropertyDescriptor& in_desc)
{
    za::Variant param;
    GetValue(Shared(PropNames::BindToBuiltInParam), param);
    za::VariantChangeType(param, za::VT_I4);
    double min = 0.0, max = 0.0;
    GetRange(min, max);
    if (BuiltInRange(param.m_vt == za::VT_I4 ? param.m_value.i4 : 0, max, min, max))
        SetRange(&min, &max, 1);
    SetValue(PropertyDescriptor(in_desc.platform, PropNames::InitialValue), za::Variant(0.0));
}

bool ZGameParameter::GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    if (!(in_desc.name == PropNames::SimulationValue))
        return Base::GetDeclaredDefaultValue(in_desc, out_value);
    za::Variant initial;
    GetValue(Shared(PropNames::InitialValue), initial);
    double min = 0.0, max = 0.0;
    GetRange(min, max);
    out_value = za::Variant(Clamp(ToReal(initial), min, max));
    return true;
}

bool ZGameParameter::GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const
{
    if (!(in_name == PropNames::SimulationValue))
        return Base::GetPropertyRange(in_name, out_min, out_max);
    double min = 0.0, max = 0.0;
    GetRange(min, max);
    out_min = za::Variant(min);
    out_max = za::Variant(max);
    return true;
}

void ZGameParameter::SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const
{
    Base::SetUserInterfaceAttributesToProp(in_name, io_pProp);
    if (!io_pProp || !(in_name == PropNames::SimulationValue))
        return;
    za::Variant middle;
    GetDeclaredDefaultValue(Shared(PropNames::SimulationValue), middle);
    io_pProp->Attr(AttrNames::Mid, za::VT_R8, 0) = ToReal(middle);
    double min = 0.0, max = 0.0;
    GetRange(min, max);
    const double span = max - min;
    const double step = span > 50.0 ? 1.0 : span > 5.0 ? 0.1 : span > 0.5 ? 0.01 : 0.001;
    io_pProp->Attr(AttrNames::Step, za::VT_R8, 0) = step;
}

void ZGameParameter::GetRange(double& out_min, double& out_max) const
{
    za::Variant value;
    out_min = GetValue(Shared(PropNames::Min), value) ? ToReal(value) : 0.0;
    out_max = GetValue(Shared(PropNames::Max), value) ? ToReal(value) : 0.0;
}

bool ZGameParameter::SetRange(const double* in_pMin, const double* in_pMax, int in_rescaleMode)
{
    if (!in_pMin || !in_pMax)
        return false;
    const double newMin = *in_pMin;
    const double newMax = *in_pMax;
    // Bad bounds would reach every bound curve's rescale as a zero or NaN width.
    if (!std::isfinite(newMin) || !std::isfinite(newMax) || newMax <= newMin)
        return false;
    const double first = newMin + 0.1;
    double scale = std::fmax(std::fabs(first), std::fabs(newMax));
    if (!(scale > 1.0))
        scale = 1.0;
    if (first - scale * 1e-10 > newMax)
        return false;

    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    const CSmartPtr<IZObject> hold(this);
    {
        const CStdStr<wchar_t> name = StringHelp::Localize(L"Change Game Parameter Range");
        AutoComplexUndo group(name.c_str());
        if (IsUndoEnabled())
            group.Open(nullptr);
        double oldMin = 0.0, oldMax = 0.0;
        GetRange(oldMin, oldMax);
        const bool bMinChanged = !(newMin == oldMin);
        const bool bMaxChanged = !(newMax == oldMax);
        if (bMinChanged)
            SetValue(Shared(PropNames::Min), za::Variant(newMin));
        if (bMaxChanged)
            SetValue(Shared(PropNames::Max), za::Variant(newMax));
        if (bMinChanged || bMaxChanged)
        {
            double min = 0.0, max = 0.0;
            GetRange(min, max);
            za::Variant initial;
            GetValue(Shared(PropNames::InitialValue), initial);
            SetValue(Shared(PropNames::InitialValue), za::Variant(Clamp(ToReal(initial), min, max)));
            std::vector<IControlInputClient*> clients;
            if (IRTPCManager* pManager = RTPCManagerService())
                pManager->GetClients(this, clients);
            for (IControlInputClient* pClient : clients)
                pClient->OnControlInputRangeChanged(&oldMin, &oldMax, &newMin, &newMax, in_rescaleMode);
        }
        group.Close(nullptr);
    }
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
    return true;
}

void ZGameParameter::OnLoaded()
{
    double min = 0.0, max = 0.0;
    GetRange(min, max);
    za::Variant initial;
    GetValue(Shared(PropNames::InitialValue), initial);
    // A repair of loaded data, not a step the user could undo.
    PushStateFlags(IPropertySet::State_UndoOff);
    SetValue(Shared(PropNames::InitialValue), za::Variant(Clamp(ToReal(initial), min, max)));
    PopStateFlags(IPropertySet::State_UndoOff);

    bool bRestored = false;
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
    {
        const CStdStr<wchar_t> text = pPrefs->GetString(ProjectPrefKeys::k_szGameParameterSimValueSection,
                                                        StringHelp::ConvertDvGuidToString(GetGuid()), L"");
        double value = m_simulationValue;
        if (!text.empty())
        {
            if (!StringHelp::StringToDouble(text, value))
                value = m_simulationValue;
            m_simulationValue = Clamp(value, min, max);
            bRestored = true;
        }
    }
    if (!bRestored)
    {
        za::Variant value;
        GetDeclaredDefaultValue(Shared(PropNames::SimulationValue), value);
        m_simulationValue = ToReal(value);
    }
    Base::OnLoaded();
}
