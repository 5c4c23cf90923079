#include "core/objects/spatial/ZAttenuation.h"

#include <algorithm>
#include <cmath>

#include "base/strings/DisplayText.h"
#include "core/editing/curves/AttenuationHelpers.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/Platforms.h"
#include "core/objects/containers/node/PositionAwareCore.h"
#include "core/objects/spatial/CurveRounding.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoReplay.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t& AttenuationClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Attenuation)->ClassId();
    return s_classId;
}

void RecordAttenuationUndo(IUndoEvent* in_pEvent)
{
    if (IUndoMgr* pUndo = IUndoMgr::m_instance)
        pUndo->AddEvent(in_pEvent);
    else
        delete in_pEvent;
}

// The start and end Y of a new custom curve of the type.
void DefaultCurveEnds(IZAttenuation::CurveType in_type, double& out_startY, double& out_endY)
{
    if (in_type <= IZAttenuation::VolumeWetUser)
    {
        out_startY = 0.0;
        out_endY = -200.0;
    }
    else if (in_type <= IZAttenuation::HighPassFilter)
    {
        out_startY = 0.0;
        out_endY = 100.0;
    }
    else
    {
        out_startY = 100.0;
        out_endY = 0.0;
    }
}

const ROString& AttenuationRadiusMaxName()
{
    static const ROString s_name("RadiusMax");
    return s_name;
}

// Holds "LockUIUpdate" raised for its scope.
class AttenuationUiLock
{
public:
    AttenuationUiLock() { GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1); }
    ~AttenuationUiLock() { GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1); }
    AttenuationUiLock(const AttenuationUiLock&) = delete;
    AttenuationUiLock& operator=(const AttenuationUiLock&) = delete;
};

// Whether the value a is smaller than b, both read as unsigned 32-bit numbers; false when
// either cannot be read so.
bool ConeAngleLess(const za::Variant& in_a, const za::Variant& in_b)
{
    za::Variant a(in_a), b(in_b);
    return za::VariantChangeType(a, za::VT_UI4) && za::VariantChangeType(b, za::VT_UI4) && a.m_value.ui4 < b.m_value.ui4;
}
} // namespace

ZAttenuation::ZAttenuation(std::uint32_t in_creationFlags) : Base(&AttenuationClassId(), in_creationFlags) {}

ZAttenuation::~ZAttenuation()
{
    for (auto& [type, platforms] : m_curves)
        for (auto& [platform, entry] : platforms)
            if (entry.curve)
                entry.curve->SetOwner(nullptr);
}

double ZAttenuation::CurrentRadius() const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), AttenuationRadiusMaxName()), value) ||
        !za::VariantChangeType(value, za::VT_R8))
        return 0.0;
    return value.m_value.r8;
}

// --- notifications ---

void ZAttenuation::FireAllCurvesChange()
{
    NotifyHelper::FireAttenuationAllCurvesChange(this);
}

void ZAttenuation::FireCurveChange(const ROString& in_event, CurveType in_type)
{
    NotifyHelper::FireAttenuationCurveChange(this, in_event, in_type);
}

void ZAttenuation::FirePropChange(const PropertyDescriptor& in_desc)
{
    NotifyHelper::FireAttenuationPropChange(this, in_desc);
}

// --- the curve table ---

const IZAttenuation::CurveUsageInfo* ZAttenuation::FindEntry(CurveType in_type, const GUID& in_key) const
{
    const auto itType = m_curves.find(in_type);
    if (itType == m_curves.end())
        return nullptr;
    const auto itEntry = itType->second.find(in_key);
    return itEntry == itType->second.end() ? nullptr : &itEntry->second;
}

bool ZAttenuation::IsCurveLinked(CurveType in_type, const GUID& in_platform) const
{
    return in_platform == GUID{} || !FindEntry(in_type, in_platform);
}

CSmartPtr<IZCurve> ZAttenuation::GetCurve(CurveType in_type, const GUID& in_platform) const
{
    const CurveUsageInfo* pEntry = FindEntry(in_type, IsCurveLinked(in_type, in_platform) ? GUID{} : in_platform);
    return pEntry ? pEntry->curve : CSmartPtr<IZCurve>();
}

IZAttenuation::CurveToUse ZAttenuation::GetCurveToUse(CurveType in_type, const GUID& in_platform) const
{
    const CurveUsageInfo* pEntry = FindEntry(in_type, IsCurveLinked(in_type, in_platform) ? GUID{} : in_platform);
    return pEntry ? pEntry->curveToUse : None;
}

void ZAttenuation::GetCurveUsages(CurveTable& out_table) const
{
    out_table = m_curves;
}

bool ZAttenuation::HasLinkedCurve(CurveType in_type) const
{
    for (const GUID& platform : Platforms::GetPlatformList())
        if (IsCurveLinked(in_type, platform))
            return true;
    return false;
}

bool ZAttenuation::HasUnlinkedCurve(CurveType in_type) const
{
    for (const GUID& platform : Platforms::GetPlatformList())
        if (!IsCurveLinked(in_type, platform))
            return true;
    return false;
}

CSmartPtr<IZCurve> ZAttenuation::CopyCurve(IZCurve* in_pCurve) const
{
    CSmartPtr<IZCurve> copy;
    IDataManager* pRepository = IDataManager::Get();
    if (!in_pCurve || !pRepository)
        return copy;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->CopyObject(in_pCurve, GetCreationFlags(), true, GUID{}, 0, 0, false));
    copy = dynamic_cast<IZCurve*>(object.Get());
    return copy;
}

void ZAttenuation::CreateCurve(CurveType in_type, const GUID& in_platform, CurveToUse in_previousUse)
{
    CSmartPtr<IZCurve> curve;
    if (in_previousUse == UseVolumeDry)
        curve = CopyCurve(GetCurve(VolumeDry, in_platform).Get());
    if (!curve)
    {
        if (IDataManager* pRepository = IDataManager::Get())
        {
            CSmartPtr<IZObject> object;
            object.Attach(IsTemporary() ? pRepository->CreateObjectNoUndo(ZObjectType_Curve, 0, GUID{})
                                        : pRepository->CreateObject(ZObjectType_Curve, 0, GUID{}, 0));
            curve = dynamic_cast<IZCurve*>(object.Get());
        }
        if (curve)
        {
            double startY = 0.0, endY = 0.0;
            DefaultCurveEnds(in_type, startY, endY);
            curve->InitDefault(0.0, startY, CurrentRadius(), endY);
        }
    }
    // Without a curve the entry stays Custom without one: asking again would only fail again.
    if (!curve)
        return;
    AttenuationHelpers::SetCurveName(curve.Get(), in_type);
    AttenuationHelpers::InitCurveStyle(curve.Get(), in_type);
    SetCurve(in_type, in_platform, Custom, curve.Get(), false);
}

void ZAttenuation::SetCurve(CurveType in_type, const GUID& in_platform, CurveToUse in_use, IZCurve* in_pCurve,
                            bool in_bReleasePrevious)
{
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZCurve> given(in_pCurve);
    const bool bReplaying = UndoReplay::IsUndoingOrRedoing();
    const bool bLoading = IsLoadingState();
    const GUID key = !bReplaying && !bLoading && IsCurveLinked(in_type, in_platform) ? GUID{} : in_platform;

    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(new CurveChangeNotificationBraceComplexUndo(this));
    PushStateFlags(IPropertySet::State_NotificationsOff);

    CurveToUse previousUse = None;
    CSmartPtr<IZCurve> previousCurve;
    if (const CurveUsageInfo* pFound = FindEntry(in_type, key))
    {
        CurveUsageInfo& entry = m_curves[in_type][key];
        previousUse = pFound->curveToUse;
        previousCurve = entry.curve;
        if (in_bReleasePrevious)
            entry.curve.Reset();
    }
    if (IsUndoEnabled())
        RecordAttenuationUndo(new ZAttenuationUndo_SetCurve(
            this, {previousUse, previousCurve ? previousCurve->GetGuid() : GUID{}}, in_type, key));
    if (previousCurve && in_bReleasePrevious)
    {
        previousCurve->SetOwner(nullptr);
        if (!bReplaying)
            previousCurve->Delete();
    }
    previousCurve.Reset();

    CurveUsageInfo& entry = m_curves[in_type][key];
    entry.curveToUse = in_use;
    if (!entry.curve && given)
    {
        entry.curve = given;
        given->SetOwner(this);
    }
    MarkModified();
    if (in_use == Custom && !bLoading && !bReplaying && !IsTemporary() && !entry.curve)
        CreateCurve(in_type, key, previousUse);

    PopStateFlags(IPropertySet::State_NotificationsOff);
    FireAllCurvesChange();
    FireCurveChange(NotifyHelper::rosAttenuationCurveChange, in_type);
}

bool ZAttenuation::SetCurveLinked(CurveType in_type, const GUID& in_platform, bool in_bLinked)
{
    return SetCurveLinked(in_type, in_platform, in_bLinked, false);
}

bool ZAttenuation::SetCurveLinked(CurveType in_type, const GUID& in_platform, bool in_bLinked, bool in_bEntryOnly)
{
    const AttenuationUiLock lock;
    if (IsCurveLinked(in_type, in_platform) == in_bLinked)
        return false;
    const CSmartPtr<IZObject> hold(this);
    const bool bReplaying = UndoReplay::IsUndoingOrRedoing();
    const bool bRecord = IsUndoEnabled();
    AutoComplexUndo group(
        StringHelp::Localize(in_bLinked ? L"Link Attenuation Curve" : L"Unlink Attenuation Curve").c_str());
    if (bRecord)
        group.Open(nullptr);
    if (in_bLinked)
    {
        if (!in_bEntryOnly && !bReplaying)
        {
            if (!HasLinkedCurve(in_type))
            {
                // Nobody uses the linked entry: it takes over what this platform had.
                const CurveUsageInfo own = m_curves[in_type][in_platform];
                SetCurve(in_type, GUID{}, own.curveToUse, CopyCurve(own.curve.Get()).Get(), true);
            }
            SetCurve(in_type, in_platform, None, nullptr, true);
        }
        m_curves[in_type].erase(in_platform);
        if (bRecord)
            RecordAttenuationUndo(new ZAttenuationUndo_CurveSetLinked(this, false, in_type, in_platform));
    }
    else
    {
        m_curves[in_type][in_platform] = CurveUsageInfo{};
        if (bRecord)
            RecordAttenuationUndo(new ZAttenuationUndo_CurveSetLinked(this, true, in_type, in_platform));
        if (!in_bEntryOnly && !bReplaying)
        {
            CurveUsageInfo linked;
            if (const CurveUsageInfo* pLinked = FindEntry(in_type, GUID{}))
                linked = *pLinked;
            SetCurve(in_type, in_platform, linked.curveToUse, CopyCurve(linked.curve.Get()).Get(), false);
        }
    }
    MarkModified();
    FireCurveChange(NotifyHelper::rosAttenuationCurveLinkChange, in_type);
    return true;
}

void ZAttenuation::ResetCurves()
{
    for (std::int32_t type = 0; type < kCurveTypeCount; ++type)
    {
        const auto curveType = static_cast<CurveType>(type);
        std::vector<GUID> keys;
        if (const auto it = m_curves.find(type); it != m_curves.end())
            for (const auto& [platform, entry] : it->second)
                if (!(platform == GUID{}))
                    keys.push_back(platform);
        for (const GUID& platform : keys)
            SetCurveLinked(curveType, platform, true, false);
        SetCurve(curveType, GUID{}, None, nullptr, true);
    }
}

void ZAttenuation::InitNewObject()
{
    Base::InitNewObject();
    CreateCurve(VolumeDry, GUID{}, None);
    m_curves[VolumeWetGame][GUID{}].curveToUse = UseVolumeDry;
    m_curves[VolumeWetUser][GUID{}].curveToUse = UseVolumeDry;
    for (std::int32_t type = LowPassFilter; type <= Focus; ++type)
        m_curves[type][GUID{}].curveToUse = None;
}

// --- undo events ---

ZAttenuation::ZAttenuationUndo_SetCurve::ZAttenuationUndo_SetCurve(const ZAttenuation* in_pAttenuation,
                                                                   const ZAttenuationUndo_SetCurve_Data& in_data,
                                                                   CurveType in_type, const GUID& in_platform)
    : SimpleAttributeUndo<ZAttenuation, ZAttenuationUndo_SetCurve_Data>(in_pAttenuation, in_data), m_type(in_type),
      m_platform(in_platform)
{
    m_name = StringHelp::Localize(L"Change Attenuation Curve To Use");
}

bool ZAttenuation::ZAttenuationUndo_SetCurve::Swap()
{
    const CSmartPtr<ZAttenuation> attenuation = GetObjectW();
    if (!attenuation)
        return false;
    const CSmartPtr<IZCurve> current = attenuation->GetCurve(m_type, m_platform);
    const CurveToUse currentUse = attenuation->GetCurveToUse(m_type, m_platform);
    const CSmartPtr<IZCurve> stored = FindUndoObject<IZCurve>(m_otherValue.curve);
    attenuation->SetCurve(m_type, m_platform, m_otherValue.curveToUse, stored.Get(), true);
    m_otherValue = {currentUse, current ? current->GetGuid() : GUID{}};
    return true;
}

ZAttenuation::ZAttenuationUndo_CurveSetLinked::ZAttenuationUndo_CurveSetLinked(const ZAttenuation* in_pAttenuation,
                                                                               bool in_bLinked, CurveType in_type,
                                                                               const GUID& in_platform)
    : SimpleAttributeUndo<ZAttenuation, bool>(in_pAttenuation, in_bLinked), m_type(in_type), m_platform(in_platform)
{
    m_name = StringHelp::Localize(in_bLinked ? L"Unlink Attenuation Curve" : L"Link Attenuation Curve");
}

bool ZAttenuation::ZAttenuationUndo_CurveSetLinked::Swap()
{
    const CSmartPtr<ZAttenuation> attenuation = GetObjectW();
    if (!attenuation)
        return false;
    const bool bWasLinked = attenuation->IsCurveLinked(m_type, m_platform);
    attenuation->SetCurveLinked(m_type, m_platform, m_otherValue, false);
    m_otherValue = bWasLinked;
    return true;
}

ZAttenuation::CurveChangeNotificationBraceComplexUndo::CurveChangeNotificationBraceComplexUndo(
    const ZAttenuation* in_pAttenuation)
    : m_attenuation(in_pAttenuation ? in_pAttenuation->GetGuid() : GUID{})
{
}

bool ZAttenuation::CurveChangeNotificationBraceComplexUndo::Undo()
{
    const CSmartPtr<ZAttenuation> attenuation = FindUndoObject<ZAttenuation>(m_attenuation);
    if (!attenuation)
        return false;
    attenuation->PushStateFlags(IPropertySet::State_NotificationsOff);
    const bool bResult = ComplexUndoWithFirstEventName::Undo();
    attenuation->PopStateFlags(IPropertySet::State_NotificationsOff);
    attenuation->FireAllCurvesChange();
    return bResult;
}

bool ZAttenuation::CurveChangeNotificationBraceComplexUndo::Redo()
{
    const CSmartPtr<ZAttenuation> attenuation = FindUndoObject<ZAttenuation>(m_attenuation);
    if (!attenuation)
        return false;
    attenuation->PushStateFlags(IPropertySet::State_NotificationsOff);
    const bool bResult = ComplexUndoWithFirstEventName::Redo();
    attenuation->PopStateFlags(IPropertySet::State_NotificationsOff);
    attenuation->FireAllCurvesChange();
    return bResult;
}

// --- property rules, loading, deletion and copies ---

void ZAttenuation::RescaleCurvesToRadius()
{
    const double radius = CurrentRadius();
    for (auto& [type, platforms] : m_curves)
    {
        double yMin = 0.0, yMax = 0.0;
        AttenuationHelpers::GetYRange(static_cast<CurveType>(type), yMin, yMax);
        for (auto& [platform, entry] : platforms)
            if (const CSmartPtr<IZCurve> curve = entry.curve)
                curve->ScaleX(0.0, radius, 1, yMin, yMax);
    }
}

bool ZAttenuation::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (IsLoadingState())
    {
        const bool bStored = Base::SetValue(in_desc, in_value);
        FirePropChange(in_desc);
        return bStored;
    }
    if (in_desc.name == AttenuationRadiusMaxName())
    {
        AutoComplexUndo group;
        if (IsUndoEnabled())
            group.Open(new ComplexUndoWithFirstEventName());
        const bool bStored = Base::SetValue(in_desc, in_value);
        RescaleCurvesToRadius();
        FirePropChange(in_desc);
        return bStored;
    }
    static const ROString s_inner("ConeInnerAngle"), s_outer("ConeOuterAngle");
    za::Variant value(in_value);
    if (!UndoReplay::IsUndoingOrRedoing() && (GetStateFlags() & IPropertySet::State_CopyingPlatformSettings) == 0)
    {
        za::Variant other;
        if (in_desc.name == s_inner && GetValue(PropertyDescriptor(in_desc.platform, s_outer), other) &&
            ConeAngleLess(other, value))
            value = other;
        else if (in_desc.name == s_outer && GetValue(PropertyDescriptor(in_desc.platform, s_inner), other) &&
                 ConeAngleLess(value, other))
            value = other;
    }
    PushStateFlags(IPropertySet::State_SettingValue);
    const bool bStored = Base::SetValue(in_desc, value);
    if (bStored)
        FirePropChange(in_desc);
    PopStateFlags(IPropertySet::State_SettingValue);
    return bStored;
}

bool ZAttenuation::SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked)
{
    const bool bResult = Base::SetLinked(in_desc, in_bLinked);
    FirePropChange(in_desc);
    return bResult;
}

void ZAttenuation::OnLoaded()
{
    for (std::int32_t type = LowPassFilter; type <= Focus; ++type)
        if (m_curves.find(type) == m_curves.end())
            m_curves[type][GUID{}].curveToUse = None;
    const double radius = CurrentRadius();
    bool bAdjusted = false;
    for (std::int32_t type = 0; type < kCurveTypeCount; ++type)
    {
        const auto curveType = static_cast<CurveType>(type);
        if (!FindEntry(curveType, GUID{}))
        {
            if (curveType == VolumeDry)
                CreateCurve(VolumeDry, GUID{}, None);
            else
                m_curves[type][GUID{}].curveToUse = curveType <= VolumeWetUser ? UseVolumeDry : None;
            bAdjusted = true;
        }
        double yMin = 0.0, yMax = 0.0;
        AttenuationHelpers::GetYRange(curveType, yMin, yMax);
        std::vector<GUID> keys;
        for (const auto& [platform, entry] : m_curves[type])
            keys.push_back(platform);
        for (const GUID& key : keys)
        {
            CurveUsageInfo& entry = m_curves[type][key];
            if (entry.curveToUse == Custom && !entry.curve)
            {
                entry.curveToUse = None;
                bAdjusted = true;
            }
            const CSmartPtr<IZCurve> curve = entry.curve;
            if (!curve)
                continue;
            double first = 0.0, last = 0.0;
            if (curve->GetXRange(first, last) &&
                (RoundToFiveDecimals(first) != 0.0 || RoundToFiveDecimals(last) != RoundToFiveDecimals(radius)))
            {
                curve->ScaleX(0.0, radius, 1, yMin, yMax);
                bAdjusted = true;
            }
            for (std::size_t i = 0; i < curve->GetPointCount(); ++i)
            {
                double x = 0.0, y = 0.0;
                if (!curve->GetPointXY(i, x, y))
                    continue;
                const double below = 1e-10 * std::max({1.0, std::fabs(yMin), std::fabs(y)});
                const double above = 1e-10 * std::max({1.0, std::fabs(y), std::fabs(yMax)});
                if (y < yMin - below)
                    curve->MovePoint(i, x, yMin, 0.0, false);
                else if (y > yMax + above)
                    curve->MovePoint(i, x, yMax, 0.0, false);
                else
                    continue;
                bAdjusted = true;
            }
        }
    }
    if (bAdjusted)
    {
        using namespace LoadLogEntries;
        Add("AttenuationCurveAdjusted", {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
    }
    Base::OnLoaded();
}

bool ZAttenuation::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo group(this);
    const AttenuationUiLock lock;
    PushStateFlags(IPropertySet::State_NotificationsOff);
    ResetCurves();
    PopStateFlags(IPropertySet::State_NotificationsOff);
    // The parameter-control layer opens the second deletion group around its own work.
    return Base::Delete();
}

bool ZAttenuation::CopyCurvesTo(IZObject* in_pTarget)
{
    const AttenuationUiLock lock;
    auto* pTarget = dynamic_cast<ZAttenuation*>(in_pTarget);
    if (!pTarget)
        return true;
    const CSmartPtr<IZObject> hold(pTarget);
    AutoComplexUndo group;
    if (pTarget->IsUndoEnabled())
        group.Open(new CurveChangeNotificationBraceComplexUndo(pTarget));
    pTarget->PushStateFlags(IPropertySet::State_NotificationsOff);
    pTarget->ResetCurves();
    const CurveTable source = m_curves;
    for (const auto& [type, platforms] : source)
    {
        const auto curveType = static_cast<CurveType>(type);
        CurveUsageInfo linked;
        if (const auto it = platforms.find(GUID{}); it != platforms.end())
            linked = it->second;
        pTarget->SetCurve(curveType, GUID{}, linked.curveToUse, pTarget->CopyCurve(linked.curve.Get()).Get(), false);
        for (const auto& [platform, entry] : platforms)
        {
            if (platform == GUID{})
                continue;
            pTarget->SetCurveLinked(curveType, platform, false, true);
            pTarget->SetCurve(curveType, platform, entry.curveToUse, pTarget->CopyCurve(entry.curve.Get()).Get(), false);
        }
    }
    pTarget->PopStateFlags(IPropertySet::State_NotificationsOff);
    pTarget->FireAllCurvesChange();
    return true;
}

bool ZAttenuation::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!dynamic_cast<ZAttenuation*>(in_pTarget))
        return false;
    const bool bCopied = Base::CopyTo(in_pTarget, in_bWithChildren);
    CopyCurvesTo(in_pTarget);
    return bCopied;
}

bool ZAttenuation::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!in_pTarget)
        return false;
    Base::CopyPropertiesTo(in_pTarget);
    in_pTarget->PushStateFlags(IPropertySet::State_CopyingPlatformSettings);
    CopyValuesTo(in_pTarget);
    in_pTarget->PopStateFlags(IPropertySet::State_CopyingPlatformSettings);
    CopyCurvesTo(in_pTarget);
    return true;
}

void ZAttenuation::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    const CSmartPtr<IZObject> hold(this);
    Base::CopyPlatformSettings(in_from, in_to);
    PushStateFlags(IPropertySet::State_NotificationsOff);
    for (std::int32_t type = 0; type < kCurveTypeCount; ++type)
    {
        const auto curveType = static_cast<CurveType>(type);
        if (!IsCurveLinked(curveType, in_from))
        {
            if (IsCurveLinked(curveType, in_to))
                SetCurveLinked(curveType, in_to, false);
            SetCurve(curveType, in_to, None, nullptr, true);
            CurveUsageInfo source;
            if (const CurveUsageInfo* pSource = FindEntry(curveType, in_from))
                source = *pSource;
            SetCurve(curveType, in_to, source.curveToUse, CopyCurve(source.curve.Get()).Get(), false);
        }
        else if (!IsCurveLinked(curveType, in_to))
            SetCurveLinked(curveType, in_to, true);
    }
    PopStateFlags(IPropertySet::State_NotificationsOff);
    FireAllCurvesChange();
}
