#include "core/project/PannerHelper.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/IUndoMgr.h"

namespace
{
constexpr double kMin = -100.0;
constexpr double kMax = 100.0;
// The object's edit state doubles as its interactive-move bracket: while it is held, every value
// set joins one value group instead of opening its own.
constexpr std::uint32_t kInteractiveMoveState = IPropertySet::State_SettingValue;

const ROString& PanX()
{
    static const ROString s_name("PanX");
    return s_name;
}

const ROString& PanY()
{
    static const ROString s_name("PanY");
    return s_name;
}

struct OpenMove
{
    std::int32_t count = 0;
    // Whether the outermost open opened an undo group, so the close ends exactly what it began
    // even when recording changed during the drag.
    bool bUndoGroup = false;
};

// Objects with an open interactive move, by identity.
std::map<const IZObject*, OpenMove>& OpenMoves()
{
    static std::map<const IZObject*, OpenMove> s_moves;
    return s_moves;
}

bool ReadCoordinate(const IZObject& in_object, const ROString& in_name, double& out_value)
{
    za::Variant value;
    if (!in_object.GetValue(PropertyDescriptor(GUID{}, in_name), value) || !za::VariantChangeType(value, za::VT_R8))
        return false;
    out_value = value.m_value.r8;
    return true;
}

// NaN stays NaN: the caller keeps the current coordinate for it.
double Clamp(double in_value)
{
    return in_value < kMin ? kMin : (in_value > kMax ? kMax : in_value);
}

// NaN is different from everything, itself included.
bool MustWrite(double in_new, double in_current)
{
    return !std::isnan(in_new) && !(in_new == in_current);
}
} // namespace

void PannerHelper::GetPos(const IZObject* in_pObject, double& out_x, double& out_y)
{
    if (!in_pObject)
        return;
    ReadCoordinate(*in_pObject, PanX(), out_x);
    ReadCoordinate(*in_pObject, PanY(), out_y);
}

void PannerHelper::SetPos(IZObject* in_pObject, const double& in_x, const double& in_y)
{
    if (!in_pObject)
        return;
    double currentX = std::numeric_limits<double>::quiet_NaN();
    double currentY = std::numeric_limits<double>::quiet_NaN();
    GetPos(in_pObject, currentX, currentY);
    const double x = Clamp(in_x);
    const double y = Clamp(in_y);
    const bool bWriteX = MustWrite(x, currentX);
    const bool bWriteY = MustWrite(y, currentY);
    if (!bWriteX && !bWriteY)
        return;

    AutoComplexUndo undo(StringHelp::Localize(L"Pan").c_str(), true);
    if (in_pObject->IsUndoEnabled() && !(in_pObject->GetStateFlags() & kInteractiveMoveState))
        undo.Open(nullptr);
    if (bWriteX)
        in_pObject->SetValue(PropertyDescriptor(GUID{}, PanX()), za::Variant(x));
    if (bWriteY)
        in_pObject->SetValue(PropertyDescriptor(GUID{}, PanY()), za::Variant(y));
}

void PannerHelper::PreMove(const IZObject* in_pObject, double& out_x, double& out_y)
{
    GetPos(in_pObject, out_x, out_y);
}

void PannerHelper::Move(IZObject* in_pObject, double in_dx, double in_dy)
{
    double x = 0.0;
    double y = 0.0;
    GetPos(in_pObject, x, y);
    SetPos(in_pObject, x + in_dx, y + in_dy);
}

void PannerHelper::OpenInteractiveMoveBrace(IZObject* in_pObject)
{
    if (!in_pObject)
        return;
    OpenMove& move = OpenMoves()[in_pObject];
    if (move.count != 0)
    {
        ++move.count;
        return;
    }
    if (in_pObject->IsUndoEnabled() && IUndoMgr::m_instance)
        move.bUndoGroup = IUndoMgr::m_instance->OpenGroup(nullptr);
    in_pObject->PushStateFlags(kInteractiveMoveState);
    move.count = 1;
}

void PannerHelper::CloseInteractiveMoveBrace(IZObject* in_pObject)
{
    auto it = OpenMoves().find(in_pObject);
    // A close without an open would leave a debt that swallows the next drag's group.
    if (it == OpenMoves().end())
        return;
    if (--it->second.count != 0)
        return;
    const bool bUndoGroup = it->second.bUndoGroup;
    OpenMoves().erase(it);
    in_pObject->PopStateFlags(kInteractiveMoveState);
    if (bUndoGroup && IUndoMgr::m_instance)
        IUndoMgr::m_instance->CloseGroup(StringHelp::Localize(L"Pan"), true);
}
