#include "core/objects/gamesyncs/ZParamControl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/strings/DisplayText.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objects/spatial/CurveCopy.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/spatial/CurveRounding.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ParamControlUndo.h"
#include "core/services/constants/RefNames.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
const std::uint32_t& ParamControlClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_RTPC)->ClassId();
    return s_classId;
}

const ROString& ParamControlRefMgrChannel()
{
    static const ROString s_channel("ObjectReferenceMgrUpAndRunning");
    return s_channel;
}

PropertyDescriptor ParamControlInputKey()
{
    return PropertyDescriptor(GUID{}, RefNames::ControlInput);
}

constexpr std::uint32_t kPointEndFlags = 0x1 | 0x4;
constexpr std::uint32_t kPointNoFreeCurve = 0x10;
constexpr std::int32_t kShapeLinear = 4;
constexpr std::int32_t kShapeConstant = 5;
constexpr double kParamControlClampTolerance = 125.0 / 1048576.0;

CSmartPtr<IZObject> ParamControlFind(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (in_guid != GUID{})
        if (IDataManager* pRepository = IDataManager::Get())
            object.Attach(pRepository->GetObject(in_guid));
    return object;
}

double ParamControlReal(const za::Variant& in_value)
{
    za::Variant copy(in_value);
    return za::VariantChangeType(copy, za::VT_R8) ? copy.m_value.r8 : 0.0;
}

bool ParamControlIsIntegral(za::VariantType in_type)
{
    const int type = static_cast<int>(in_type);
    return type == 2 || type == 3 || type == 11 || (type >= 16 && type <= 21);
}

bool ParamControlNotificationsOff(const IZObject& in_object)
{
    return (in_object.GetStateFlags() & IPropertySet::State_NotificationsOff) != 0;
}

void ParamControlLog(const char* in_szId, IZObject* in_pOwner, const ROString& in_property,
                     const CStdStr<wchar_t>& in_inputName)
{
    using namespace LoadLogEntries;
    if (!Logger())
        return;
    // {3} and {4} both name the input: the messages use one or the other.
    Add(in_szId, {TypeOf(in_pOwner), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(in_pOwner, true),
                  NameText(in_property), Text(in_inputName), Text(in_inputName)});
}
} // namespace

ZParamControl::ZParamControl(std::uint32_t in_creationFlags) : Base(&ParamControlClassId(), in_creationFlags)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Register(ParamControlRefMgrChannel(), NotifyHandler(this, &ZParamControl::OnReferenceMgrUpItem));
}

ZParamControl::~ZParamControl()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Unregister(ParamControlRefMgrChannel(), NotifyHandler(this, &ZParamControl::OnReferenceMgrUpItem));
    if (m_curve && m_curve->GetOwner() == this)
        m_curve->SetOwner(nullptr);
}

IZCurve* ZParamControl::Curve() const
{
    return m_pCurve;
}

void ZParamControl::SetPropertyName(const ROString& in_name)
{
    m_property = in_name;
    CreateDefaultCurve();
}

void ZParamControl::GetControlInput(CSmartPtr<IZObject>& out_input) const
{
    FindControlInput(out_input);
}

IZControlInput* ZParamControl::FindControlInput(CSmartPtr<IZObject>& out_input) const
{
    CSmartPtr<IZObject> input = ParamControlFind(GetControlInputID());
    IZControlInput* pInput = input ? input->AsControlInput() : nullptr;
    out_input = pInput ? input : CSmartPtr<IZObject>();
    return pInput;
}

void ZParamControl::GetCurve(CSmartPtr<IZObject>& out_curve) const
{
    out_curve = m_curve;
}

GUID ZParamControl::GetCurveID() const
{
    return m_curve ? m_curve->GetGuid() : GUID{};
}

bool ZParamControl::GetOwnerID(GUID& out_owner) const
{
    out_owner = GetOwner() ? GetOwner()->GetGuid() : GUID{};
    return out_owner != GUID{};
}

GUID ZParamControl::GetControlInputID() const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ParamControlInputKey());
    return ref ? ref->GetTargetGuid() : GUID{};
}

void ZParamControl::GetControlInputName(CStdStr<wchar_t>& out_name) const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ParamControlInputKey());
    if (ref && ref->GetTargetGuid() != GUID{})
        out_name = ref->GetTargetName();
    else
        out_name.clear();
}

bool ZParamControl::InputHasParamControls() const
{
    CSmartPtr<IZObject> input;
    const auto* pInput = FindControlInput(input);
    return pInput && pInput->HasParamControls();
}

void ZParamControl::GetPropertyRange(double& out_min, double& out_max) const
{
    out_min = 0.0;
    out_max = 0.0;
    za::Variant low, high;
    if (GetOwner() && GetOwner()->GetPropertyRange(m_property, low, high))
    {
        out_min = ParamControlReal(low);
        out_max = ParamControlReal(high);
    }
}

void ZParamControl::RegisterInRepository()
{
    Base::RegisterInRepository();
    if (m_curve)
        m_curve->RegisterInRepository();
}

void ZParamControl::SetOwner(IZObject* in_pOwner)
{
    Base::SetOwner(in_pOwner);
    if (!in_pOwner)
        return;
    CreateDefaultCurve();
    RefreshCurveFitting();
}

void ZParamControl::CreateDefaultCurve()
{
    IZObject* pOwner = GetOwner();
    // The input is looked up last: a loading control has neither owner nor property yet.
    if (m_curve || MixinUndo::IsBusy() || !pOwner || m_property.empty())
        return;
    CSmartPtr<IZObject> inputObject;
    auto* pInput = FindControlInput(inputObject);
    IDataManager* pRepository = IDataManager::Get();
    if (!pInput || !pRepository)
        return;
    CSmartPtr<IZObject> curveObject;
    curveObject.Attach(pRepository->CreateObject(ZObjectType_Curve, 0, GUID{}, 0));
    auto* pCurve = dynamic_cast<IZCurve*>(curveObject.Get());
    if (!pCurve)
        return;
    double xMin = 0.0, xMax = 0.0;
    pInput->GetRange(xMin, xMax);
    std::uint32_t flags = 0;
    pOwner->GetPropertyFlags(m_property, flags);
    double yMin = 0.0, yMax = 0.0;
    GetPropertyRange(yMin, yMax);
    double y0 = 0.0, y1 = 0.0;
    if (flags & PluginPropertyFlag_Decibels)
    {
        y0 = yMin;
        y1 = 0.0;
    }
    else if (flags & PluginPropertyFlag_RTPCAdditive)
        y0 = y1 = std::clamp(0.0, std::min(yMin, yMax), std::max(yMin, yMax));
    else if (flags & PluginPropertyFlag_RTPCMultiplicative)
        y0 = y1 = std::clamp(1.0, std::min(yMin, yMax), std::max(yMin, yMax));
    else
    {
        za::Variant value;
        pOwner->GetDeclaredDefaultValue(PropertyDescriptor(GUID{}, m_property), value);
        if (value.m_vt == za::VT_BOOL)
            y0 = y1 = value.m_value.boolVal ? 1.0 : 0.0;
        else
            y0 = y1 = ParamControlReal(value);
    }
    pCurve->InitDefault(xMin, y0, xMax, y1);
    SetCurve(curveObject.Get());
    ApplyCurveStyle(pOwner, m_property);
    RefreshPointAttributes();
    RefreshSegmentShape();
}

void ZParamControl::ApplyCurveStyle(IZObject* in_pOwner, const ROString& in_property)
{
    IZCurve* pCurve = Curve();
    if (!pCurve || !in_pOwner || in_property.empty())
        return;
    std::uint32_t flags = 0;
    in_pOwner->GetPropertyFlags(in_property, flags);
    za::VariantType type = za::VT_EMPTY;
    const bool bIntegral = in_pOwner->GetValueType(in_property, type) && ParamControlIsIntegral(type);
    const std::uint32_t mask = bIntegral ? 0x6u : 0x10006u;
    std::uint32_t style = bIntegral ? 0x10000u : 0u;
    if (flags & PluginPropertyFlag_Decibels)
        style += 2;
    else if (flags & PluginPropertyFlag_Frequency)
        style += 4;
    pCurve->ChangeCurveStyle(mask, style);
}

void ZParamControl::RefreshPointAttributes()
{
    if (!Curve())
        return;
    CSmartPtr<IZObject> inputObject;
    RefreshPointAttributes(FindControlInput(inputObject));
}

void ZParamControl::RefreshPointAttributes(const IZControlInput* in_pInput)
{
    IZCurve* pCurve = Curve();
    const IZControlInput* pInput = in_pInput;
    if (!pCurve || !pInput)
        return;
    const bool bFree = pInput->SupportsFreeCurve();
    if (!bFree && !MixinUndo::IsBusy())
        while (pCurve->GetPointCount() > 2)
            if (!pCurve->RemovePoint(1, true))
                break;
    for (std::size_t i = 0; i < pCurve->GetPointCount(); ++i)
    {
        std::uint32_t pointFlags = 0;
        if (!pCurve->GetPointFlags(i, pointFlags))
            continue;
        const std::uint32_t wanted = bFree ? (pointFlags & ~kPointNoFreeCurve) : (pointFlags | kPointNoFreeCurve);
        if (wanted != pointFlags)
            pCurve->SetPointFlags(i, wanted);
    }
}

void ZParamControl::RefreshSegmentShape()
{
    if (!Curve())
        return;
    CSmartPtr<IZObject> inputObject;
    RefreshSegmentShape(FindControlInput(inputObject));
}

void ZParamControl::RefreshCurveFitting()
{
    if (!Curve())
        return;
    // One look-up for both: the shape change only notifies, it leaves the input as it is.
    CSmartPtr<IZObject> inputObject;
    const IZControlInput* pInput = FindControlInput(inputObject);
    RefreshSegmentShape(pInput);
    RefreshPointAttributes(pInput);
}

void ZParamControl::RefreshSegmentShape(const IZControlInput* in_pInput)
{
    IZCurve* pCurve = Curve();
    if (!pCurve)
        return;
    bool bCommon = false;
    std::int32_t shape = kShapeConstant;
    if (!m_property.empty() && GetOwner())
    {
        std::uint32_t flags = 0;
        if (!GetOwner()->GetPropertyFlags(m_property, flags))
            return;
        bCommon = (flags & PluginPropertyFlag_RTPCConstantSegments) != 0;
    }
    const IZControlInput* pInput = in_pInput;
    if (pInput && !bCommon && !pInput->SupportsFreeCurve())
    {
        bCommon = true;
        shape = kShapeLinear;
    }
    std::int32_t currentShape = 0;
    const bool bCurrent = pCurve->GetCommonSegmentShape(currentShape);
    if (bCurrent != bCommon || currentShape != shape)
        pCurve->SetCommonSegmentShape(bCommon, shape);
}

bool ZParamControl::SetAssignment(const GUID& in_owner, const ROString& in_property)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group(StringHelp::Localize(L"Change RTPC Assignment").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    const CSmartPtr<IZObject> oldOwner(GetOwner());
    const ROString oldProperty = m_property;
    const CSmartPtr<IZObject> newOwner = ParamControlFind(in_owner);
    IParamControlAware* pNewAware = newOwner ? newOwner->GetParamControlAware() : nullptr;
    if (!pNewAware)
        return false;

    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    bool bDone = true;
    if (oldOwner)
        if (IParamControlAware* pOldAware = oldOwner->GetParamControlAware())
            bDone = pOldAware->RemoveParamControl(oldProperty, this);
    IZCurve* pCurve = Curve();
    const std::uint32_t oldStyle = pCurve ? pCurve->GetCurveFlags() : 0;
    double fromMin = 0.0, fromMax = 0.0, toMin = 0.0, toMax = 0.0;
    bool bScaled = false;
    if (bDone && pCurve && !MixinUndo::IsBusy() && oldOwner && !oldProperty.empty() && !in_property.empty() &&
        (oldOwner.Get() != newOwner.Get() || !(oldProperty == in_property)))
    {
        // A failed range read or an empty old range would scale every point onto one value.
        bDone = RTPCHelpers::GetRTPCRangeY(oldOwner.Get(), oldProperty, fromMin, fromMax) &&
                RTPCHelpers::GetRTPCRangeY(newOwner.Get(), in_property, toMin, toMax) && fromMax != fromMin;
        if (bDone)
        {
            pCurve->ChangeCurveStyle(0x10000, 0);
            pCurve->ScaleY(fromMin, fromMax, toMin, toMax);
            bScaled = true;
        }
    }
    if (bDone)
    {
        ApplyCurveStyle(newOwner.Get(), in_property);
        RefreshPointAttributes();
        bDone = pNewAware->AddParamControl(in_property, this);
    }
    if (!bDone)
    {
        group.Cancel();
        // Cancelling keeps the changes made: take the rescale and the style back by hand.
        if (bScaled && toMax != toMin)
            pCurve->ScaleY(toMin, toMax, fromMin, fromMax);
        if (pCurve)
            pCurve->ChangeCurveStyle(0xFFFFFFFFu, oldStyle);
        // Back on the old owner and property.
        if (!GetOwner() && oldOwner)
            if (IParamControlAware* pOldAware = oldOwner->GetParamControlAware())
                pOldAware->AddParamControl(oldProperty, this);
    }
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
    return bDone;
}

void ZParamControl::SetControlInput(const GUID& in_input, int in_rescaleMode)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group(StringHelp::Localize(L"Change RTPC Game Parameter (X axis)").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    const CSmartPtr<IZObject> newObject = ParamControlFind(in_input);
    CSmartPtr<IZObject> oldObject;
    GetControlInput(oldObject);
    auto* pNew = dynamic_cast<IZControlInput*>(newObject.Get());
    auto* pOld = dynamic_cast<IZControlInput*>(oldObject.Get());
    static_cast<IZObject*>(this)->SetReference(ParamControlInputKey(), in_input, newObject ? newObject->GetName() : CStdStr<wchar_t>());
    IZCurve* pCurve = Curve();
    if (pNew && pOld && pNew != pOld && pCurve)
    {
        double xMin = 0.0, xMax = 0.0;
        pNew->GetRange(xMin, xMax);
        double yMin = 0.0, yMax = 0.0;
        GetPropertyRange(yMin, yMax);
        pCurve->ScaleX(xMin, xMax, in_rescaleMode == 1 ? 1 : 0, yMin, yMax);
    }
}

void ZParamControl::SetCurve(IZObject* in_pCurve)
{
    // Replacing the curve by itself must not delete the curve it keeps.
    if (in_pCurve == m_curve.Get())
        return;
    const CSmartPtr<IZObject> hold(this);
    // The swap and the old curve's deletion undo as one step. Without recording (a load) no
    // group is made, nor its translated name.
    std::optional<AutoComplexUndo> group;
    if (IsUndoEnabled())
    {
        group.emplace(StringHelp::Localize(L"Change RTPC Curve").c_str());
        group->Open(nullptr);
        MixinUndo::Record(new ParamControlUndo_CurveID(this, GetCurveID()));
    }
    const CSmartPtr<IZObject> oldCurve = m_curve;
    if (oldCurve)
    {
        oldCurve->SetOwner(nullptr);
        if (!MixinUndo::IsBusy())
            oldCurve->Delete();
    }
    m_curve = in_pCurve;
    m_pCurve = dynamic_cast<IZCurve*>(in_pCurve);
    MarkModified();
    if (m_curve)
    {
        m_curve->SetOwner(this);
        RefreshCurveFitting();
    }
    if (!ParamControlNotificationsOff(*this) && !IsTemporary())
        if (INotifyMgr* pMgr = INotifyMgr::m_pInstance)
        {
            RTPCNotify::ZParamControlChangedParam param(RTPCNotify::rosCurveChanged, this);
            pMgr->Notify(RTPCNotify::rosParamControlNotif, &param);
        }
}

bool ZParamControl::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo group(this);
    if (IZObject* pOwner = GetOwner())
        if (IParamControlAware* pAware = pOwner->GetParamControlAware())
            pAware->RemoveParamControl(m_property, this);
    if (m_curve)
        SetCurve(nullptr);
    return Base::Delete();
}

bool ZParamControl::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZParamControl*>(in_pTarget);
    if (!pTarget || !Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    pTarget->m_property = m_property;
    if (!m_curve)
        return true;
    const CSmartPtr<IZObject> copy = CopyCurveForOwner(m_curve.Get(), *pTarget, in_bWithChildren);
    if (!copy)
        return false;
    pTarget->SetCurve(copy.Get());
    return true;
}

CStdStr<wchar_t> ZParamControl::GetDynamicName() const
{
    CStdStr<wchar_t> input;
    GetControlInputName(input);
    if (GetControlInputID() == GUID{})
        input = StringHelp::Localize(L"No Game Parameter");
    CStdStr<wchar_t> property;
    if (GetOwner())
        property = GetOwner()->GetDisplayName(m_property);
    CStdStr<wchar_t> text;
    text.Format(L"RTPC: %s, %s", input.c_str(), property.c_str());
    return text;
}

bool ZParamControl::IsControlInputRef(const IObjectReference* in_pRef) const
{
    return in_pRef && in_pRef->GetPropertyName() == RefNames::ControlInput;
}

void ZParamControl::OnReferenceResolved(IObjectReference* in_pRef)
{
    if (!IsControlInputRef(in_pRef))
    {
        Base::OnReferenceResolved(in_pRef);
        return;
    }
    RefreshCurveFitting();
}

void ZParamControl::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                       const GUID& in_newTarget)
{
    Base::OnReferenceChanged(in_key, in_old, in_newTarget);
    if (!(in_key.name == RefNames::ControlInput))
        return;
    const CSmartPtr<IZObject> hold(this);
    if (!MixinUndo::IsBusy())
        CreateDefaultCurve();
    RefreshPointAttributes();
    RefreshSegmentShape();
    if (ParamControlNotificationsOff(*this))
        return;
    IZObject* pOwner = GetOwner();
    if (pOwner && !m_property.empty())
        if (IParamControlAware* pAware = pOwner->GetParamControlAware())
            pAware->NotifyParamControlChanged(m_property, 1);
    if (IsTemporary())
        return;
    if (INotifyMgr* pMgr = INotifyMgr::m_pInstance)
    {
        RTPCNotify::ZParamControlGameParamChangedParam param(RTPCNotify::rosGameParameterChanged, this);
        param.m_previousInput = in_old.target;
        pMgr->Notify(RTPCNotify::rosParamControlNotif, &param);
    }
    static const ROString s_busVolume("BusVolume");
    if (pOwner && pOwner->GetType() == ZObjectType_Bus && m_property == s_busVolume)
        BusNotify::FireBusNotification(pOwner, BusNotify::rosIsMixingChanged);
}

void ZParamControl::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (!IsControlInputRef(in_pRef))
    {
        Base::OnReferenceTargetRemoved(in_pRef);
        ClearReference(in_pRef);
        return;
    }
    if (MixinUndo::IsBusy())
        return;
    const CSmartPtr<IZObject> input = ParamControlFind(in_pRef->GetTargetGuid());
    // An owned input (one of an owner's own objects) goes with its owner, not alone.
    if (input && (input->GetCreationFlags() & 0x2u) == 0)
        Delete();
}

void ZParamControl::OnReferenceNotFound(IObjectReference* in_pRef)
{
    if (IsControlInputRef(in_pRef))
        Delete();
    else
        Base::OnReferenceNotFound(in_pRef);
}

void ZParamControl::OnControlInputRangeChanged(const double*, const double*, const double* in_pNewMin,
                                               const double* in_pNewMax, int in_rescaleMode)
{
    IZCurve* pCurve = Curve();
    if (!pCurve || !in_pNewMin || !in_pNewMax)
        return;
    double yMin = 0.0, yMax = 0.0;
    GetPropertyRange(yMin, yMax);
    pCurve->ScaleX(*in_pNewMin, *in_pNewMax, in_rescaleMode == 1 ? 1 : 0, yMin, yMax);
}

void ZParamControl::OnLoaded()
{
    if (IZCurve* pCurve = Curve())
    {
        for (std::size_t i = 1; pCurve->GetPointCount() > 2 && i + 1 < pCurve->GetPointCount(); ++i)
        {
            std::uint32_t flags = 0;
            if (!pCurve->GetPointFlags(i, flags) || (flags & kPointEndFlags) == 0)
                continue;
            pCurve->SetPointFlags(i, flags & ~kPointEndFlags);
            double x = 0.0, y = 0.0;
            pCurve->GetPointXY(i, x, y);
            using namespace LoadLogEntries;
            if (Logger())
            {
                CStdStr<wchar_t> at;
                at.Format(L"%.4f,%.4f", x, y);
                Add("CurvePointHadInconsistentFlags",
                    {TypeOf(this), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true), Text(at)});
            }
        }
    }
    Base::OnLoaded();
}

void ZParamControl::OnReferenceMgrUpItem(CNotifyItemBase*)
{
    CheckAfterReferencesResolved();
}

void ZParamControl::CheckAfterReferencesResolved()
{
    IZCurve* pCurve = Curve();
    if (!pCurve || GetControlInputID() == GUID{})
        return;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZObject> owner(GetOwner());
    CSmartPtr<IZObject> inputObject;
    auto* pInput = FindControlInput(inputObject);
    // The input's name only serves the log lines, which are rare: read when one is written.
    std::optional<CStdStr<wchar_t>> inputName;
    const auto nameOfInput = [this, &inputName]() -> const CStdStr<wchar_t>& {
        if (!inputName)
            GetControlInputName(inputName.emplace());
        return *inputName;
    };

    double first = 0.0, last = 0.0;
    if (pInput && pCurve->GetXRange(first, last))
    {
        double xMin = 0.0, xMax = 0.0;
        pInput->GetRange(xMin, xMax);
        if (RoundToFiveDecimals(first) != RoundToFiveDecimals(xMin) ||
            RoundToFiveDecimals(last) != RoundToFiveDecimals(xMax))
        {
            double yMin = 0.0, yMax = 0.0;
            GetPropertyRange(yMin, yMax);
            pCurve->ScaleX(xMin, xMax, 1, yMin, yMax);
            ParamControlLog("RtpcCurveStretched", owner.Get(), m_property, nameOfInput());
        }
    }

    double yMin = 0.0, yMax = 0.0;
    if (owner && RTPCHelpers::GetRTPCRangeY(owner.Get(), m_property, yMin, yMax))
    {
        bool bMoved = false;
        for (std::size_t i = 0; i < pCurve->GetPointCount(); ++i)
        {
            double x = 0.0, y = 0.0, z = 0.0;
            if (!pCurve->GetPoint(i, x, y, z))
                continue;
            const double t = kParamControlClampTolerance;
            double target = y;
            if (y < yMin - t * std::max({1.0, std::fabs(yMin), std::fabs(y)}))
                target = yMin;
            else if (y > yMax + t * std::max({1.0, std::fabs(yMax), std::fabs(y)}))
                target = yMax;
            if (target != y)
                bMoved = pCurve->MovePoint(i, x, target, z, true) || bMoved;
        }
        if (bMoved)
            ParamControlLog("RtpcCurveClamped", owner.Get(), m_property, nameOfInput());
    }

    // A loop: the input is driven, directly or through other inputs, by the owner.
    if (owner && RTPCHelpers::ControlInputLeadsToObject(owner.Get(), inputObject.Get()))
    {
        ParamControlLog("RtpcLoop", owner.Get(), m_property, nameOfInput());
        if (IParamControlAware* pAware = owner->GetParamControlAware())
            pAware->RemoveParamControl(m_property, this);
    }
}
