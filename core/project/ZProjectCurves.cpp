// The project's obstruction and occlusion curves: two kinds times three axes, each with an
// all-platforms entry and optional entries per platform, checked and repaired when stored.
#include <cmath>

#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/PropertySetCore.h"
#include "core/objects/spatial/CurveRounding.h"
#include "core/project/ZProject.h"
#include "core/repository/IDataManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"

namespace
{
constexpr std::int32_t kAxisVolume = 0;
constexpr std::int32_t kAxisHpf = 2;
// The sound class, whose properties give the axis ranges.
constexpr std::uint32_t kSoundClassId = 0x10010;

const wchar_t* const kKindNames[] = {L"Obstruction", L"Occlusion"};
const wchar_t* const kAxisNames[] = {L"Volume", L"LPF", L"HPF"};

CStdStr<wchar_t> PointText(double in_x, double in_y)
{
    CStdStr<wchar_t> text;
    text.Format(L"%.4f,%.4f", in_x, in_y);
    return text;
}

double AsDouble(za::Variant in_value)
{
    return za::VariantChangeType(in_value, za::VT_R8) ? in_value.m_value.r8 : 0.0;
}
} // namespace

bool ZProject::IsValidCurveIndex(std::int32_t in_kind, std::int32_t in_axis)
{
    return in_kind >= 0 && in_kind < kKinds && in_axis >= 0 && in_axis < kAxes;
}

IZProject::PlatformCurveMap& ZProject::CurveMap(std::int32_t in_kind, std::int32_t in_axis)
{
    return m_curves[static_cast<std::size_t>(in_kind * kAxes + in_axis)];
}

const IZProject::PlatformCurveMap& ZProject::CurveMap(std::int32_t in_kind, std::int32_t in_axis) const
{
    return m_curves[static_cast<std::size_t>(in_kind * kAxes + in_axis)];
}

std::pair<double, double> ZProject::AxisRange(std::int32_t in_axis)
{
    static const ROString s_names[] = {ROString("Volume"), ROString("Lowpass"), ROString("Highpass")};
    const PluginProperty* pDecl = KernelSeam<IPropertyDeclarations>::Get().GetPluginProperty(kSoundClassId,
                                                                                              s_names[in_axis]);
    za::Variant min, max;
    if (!pDecl || !PropertySetDeclarations::GetRange(pDecl, min, max))
        return {0.0, 0.0};
    return {AsDouble(min), AsDouble(max)};
}

void ZProject::LogCurve(const char* in_szId, std::int32_t in_kind, std::int32_t in_axis,
                        const std::vector<CStdStr<wchar_t>>& in_extra)
{
    auto* pLogger = za::FindService<IProjectLoadLogger>(ServiceId::ProjectLoadLogger);
    if (!pLogger)
        return;
    IProjectLoadLogger::SubItems items;
    auto addText = [&items](const CStdStr<wchar_t>& in_text) {
        CSmartPtr<IProjectLoadLogger::ILogSubItem> item;
        item.Attach(new ProjectLoadLogSubItems::StringLogSubItem(in_text));
        items.push_back(item);
    };
    addText(GetObsOccKindName(in_kind));
    addText(GetObsOccAxisName(in_axis));
    for (const CStdStr<wchar_t>& text : in_extra)
        addText(text);
    CSmartPtr<IProjectLoadLogger::ILogSubItem> project;
    project.Attach(new ProjectLoadLogSubItems::ZObjectLogSubItem(this, false));
    items.push_back(project);
    pLogger->AddEntry(ROString(in_szId), items);
}

void ZProject::ResetAllCurves()
{
    for (std::int32_t kind = 0; kind < kKinds; ++kind)
        for (std::int32_t axis = 0; axis < kAxes; ++axis)
        {
            ResetObsOccCurve(kind, axis, nullptr);
            SetObsOccCurveEnabled(kind, axis, GUID{}, axis != kAxisHpf);
        }
}

void ZProject::SetObsOccCurveEnabled(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform,
                                     bool in_bEnabled)
{
    if (!IsValidCurveIndex(in_kind, in_axis))
        return;
    PlatformCurveMap& map = CurveMap(in_kind, in_axis);
    const auto it = map.find(in_platform);
    if (it == map.end() || it->second.enabled == in_bEnabled)
        return;
    it->second.enabled = in_bEnabled;
    MarkModified();
}

bool ZProject::IsObsOccCurveEnabled(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform) const
{
    if (!IsValidCurveIndex(in_kind, in_axis))
        return false;
    const PlatformCurveMap& map = CurveMap(in_kind, in_axis);
    auto it = map.find(in_platform);
    if (it == map.end())
        it = map.find(GUID{});
    return it != map.end() && it->second.enabled;
}

void ZProject::GetObsOccCurveMap(std::int32_t in_kind, std::int32_t in_axis, PlatformCurveMap& out_map) const
{
    if (!IsValidCurveIndex(in_kind, in_axis))
        return;
    const PlatformCurveMap& map = CurveMap(in_kind, in_axis);
    if (&out_map != &map)
        out_map = map;
}

bool ZProject::SetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform,
                              IZObject* in_pCurve)
{
    auto* pCurve = dynamic_cast<IZCurve*>(in_pCurve);
    if (!IsValidCurveIndex(in_kind, in_axis) || !pCurve)
        return false;
    PlatformCurveMap& map = CurveMap(in_kind, in_axis);
    const auto it = map.find(in_platform);
    if (it != map.end() && it->second.curve)
    {
        if (IsLoading())
            LogCurve("DuplicateObsOccCurve", in_kind, in_axis, {});
        return false;
    }
    CheckCurveRange(in_kind, in_axis, *pCurve);
    CheckCurveScaling(in_kind, in_axis, *pCurve);
    pCurve->SetOwner(this);
    map[in_platform].curve = pCurve;
    MarkModified();
    return true;
}

CSmartPtr<IZCurve> ZProject::GetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis,
                                            const GUID& in_platform) const
{
    if (!IsValidCurveIndex(in_kind, in_axis))
        return {};
    const PlatformCurveMap& map = CurveMap(in_kind, in_axis);
    const auto it = map.find(in_platform);
    if (it != map.end() && it->second.curve)
        return it->second.curve;
    const auto all = map.find(GUID{});
    return all == map.end() ? CSmartPtr<IZCurve>() : all->second.curve;
}

void ZProject::RemoveObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform)
{
    if (!IsValidCurveIndex(in_kind, in_axis) || in_platform == GUID{})
        return;
    PlatformCurveMap& map = CurveMap(in_kind, in_axis);
    const auto it = map.find(in_platform);
    if (it != map.end())
    {
        if (it->second.curve)
            it->second.curve->SetOwner(nullptr);
        map.erase(it);
    }
    MarkModified();
}

void ZProject::SetObsOccComment(const CStdStr<wchar_t>& in_comment)
{
    if (m_curveComment == in_comment)
        return;
    m_curveComment = in_comment;
    MarkModified();
}

void ZProject::ResetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, IZCurve* in_pCurve)
{
    if (!IsValidCurveIndex(in_kind, in_axis))
        return;
    CSmartPtr<IZCurve> curve(in_pCurve);
    if (!curve)
    {
        IDataManager* pRepository = IDataManager::Get();
        CSmartPtr<IZObject> created;
        if (pRepository)
            created.Attach(pRepository->CreateObject(ZObjectType_Curve, 0, GUID{}, 0));
        curve = dynamic_cast<IZCurve*>(created.Get());
        if (!curve)
            return;
        PlatformCurveInfo& all = CurveMap(in_kind, in_axis)[GUID{}];
        if (all.curve)
            all.curve->SetOwner(nullptr);
        all.curve = curve;
        curve->SetOwner(this);
    }
    const auto [min, max] = AxisRange(in_axis);
    if (in_axis == kAxisVolume)
    {
        curve->ResetToTwoPoints(0.0, 0.0, 100.0, min);
        curve->ChangeCurveStyle(IZCurve::kScalingMask, 2);
    }
    else
    {
        curve->ResetToTwoPoints(0.0, 0.0, 100.0, max);
        curve->ChangeCurveStyle(IZCurve::kScalingMask, 0);
    }
}

bool ZProject::CheckCurveRange(std::int32_t in_kind, std::int32_t in_axis, IZCurve& io_curve)
{
    const auto [min, max] = AxisRange(in_axis);
    double first = 0.0, last = 0.0;
    if (io_curve.GetPointCount() >= 2 && io_curve.GetXRange(first, last) &&
        (RoundToFiveDecimals(first) != 0.0 || RoundToFiveDecimals(last) != 100.0))
    {
        io_curve.ScaleX(0.0, 100.0, 1, min, max);
        LogCurve("CurveObsOccStretched", in_kind, in_axis, {});
    }
    bool bClamped = false;
    for (std::size_t i = 0; i < io_curve.GetPointCount(); ++i)
    {
        double x = 0.0, y = 0.0;
        if (!io_curve.GetPointXY(i, x, y))
            continue;
        double newY = y;
        if (RoundToFiveDecimals(min) > RoundToFiveDecimals(y))
            newY = min;
        else if (RoundToFiveDecimals(y) > RoundToFiveDecimals(max))
            newY = max;
        else
            continue;
        io_curve.MovePoint(i, x, newY, 0.0, true);
        LogCurve("CurveObsOccClamped", in_kind, in_axis, {PointText(x, y), PointText(x, newY)});
        bClamped = true;
    }
    return bClamped;
}

void ZProject::CheckCurveScaling(std::int32_t in_kind, std::int32_t in_axis, IZCurve& io_curve)
{
    if (in_axis == kAxisVolume || (io_curve.GetCurveFlags() & IZCurve::kScalingMask) == 0)
        return;
    if (IsLoading())
        LogCurve("CurveObsOccInvalidScaling", in_kind, in_axis, {});
    io_curve.ChangeCurveStyle(IZCurve::kScalingMask, 0);
}

void ZProject::CopyPlatformSettings(const GUID& in_from, const GUID& in_to)
{
    Base::CopyPlatformSettings(in_from, in_to);
    IDataManager* pRepository = IDataManager::Get();
    for (std::int32_t kind = 0; kind < kKinds; ++kind)
        for (std::int32_t axis = 0; axis < kAxes; ++axis)
        {
            const PlatformCurveMap map = CurveMap(kind, axis);
            if (map.count(in_to))
                RemoveObsOccCurve(kind, axis, in_to);
            const auto from = map.find(in_from);
            if (in_from == GUID{} || from == map.end() || !from->second.curve || !pRepository)
                continue;
            CSmartPtr<IZObject> copy;
            copy.Attach(pRepository->CopyObject(from->second.curve.Get(), 0, false, GUID{}, 0, 0, false));
            if (copy && SetObsOccCurve(kind, axis, in_to, copy.Get()))
                SetObsOccCurveEnabled(kind, axis, in_to, from->second.enabled);
        }
}

CStdStr<wchar_t> ZProject::GetObsOccAxisName(std::int32_t in_axis) const
{
    return in_axis >= 0 && in_axis < kAxes ? CStdStr<wchar_t>(kAxisNames[in_axis]) : CStdStr<wchar_t>();
}

CStdStr<wchar_t> ZProject::GetObsOccKindName(std::int32_t in_kind) const
{
    return in_kind >= 0 && in_kind < kKinds ? CStdStr<wchar_t>(kKindNames[in_kind]) : CStdStr<wchar_t>();
}

bool ZProject::ParseObsOccAxis(const CStdStr<wchar_t>& in_text, std::int32_t& out_axis) const
{
    for (std::int32_t axis = 0; axis < kAxes; ++axis)
        if (in_text == kAxisNames[axis])
        {
            out_axis = axis;
            return true;
        }
    return false;
}

bool ZProject::ParseObsOccKind(const CStdStr<wchar_t>& in_text, std::int32_t& out_kind) const
{
    for (std::int32_t kind = 0; kind < kKinds; ++kind)
        if (in_text == kKindNames[kind])
        {
            out_kind = kind;
            return true;
        }
    return false;
}
