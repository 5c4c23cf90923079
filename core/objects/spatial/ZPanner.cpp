#include "core/objects/spatial/ZPanner.h"

#include <algorithm>

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/spatial/CurveRounding.h"
#include "core/project/PannerHelper.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t& PannerClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Panner)->ClassId();
    return s_classId;
}

const ROString& PanXName()
{
    static const ROString s_name("PanX");
    return s_name;
}

const ROString& PanYName()
{
    static const ROString s_name("PanY");
    return s_name;
}

bool PanOutOfBounds(double in_value)
{
    const double v = RoundToFiveDecimals(in_value);
    return v < RoundToFiveDecimals(-100.0) || v > RoundToFiveDecimals(100.0);
}
} // namespace

ZPanner::ZPanner(std::uint32_t in_creationFlags) : Base(&PannerClassId(), in_creationFlags | IZObject::Creation_Embedded)
{
}

CStdStr<wchar_t> ZPanner::GetDynamicName() const
{
    const IZObject* pOwner = GetOwner();
    return pOwner ? pOwner->GetDynamicName() : CStdStr<wchar_t>();
}

bool ZPanner::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const bool bStored = Base::SetValue(in_desc, in_value);
    if (!bStored || (GetStateFlags() & (IPropertySet::State_Loading | IPropertySet::State_NotificationsOff)) != 0 ||
        !(in_desc.name == PanXName() || in_desc.name == PanYName()))
        return bStored;
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        PannerNotifications::PannerMovedParam param(PannerNotifications::rosPannerMoved, this);
        pNotify->Notify(PannerNotifications::rosPanner, &param);
    }
    return bStored;
}

bool ZPanner::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!in_pTarget)
        return false;
    Base::CopyPropertiesTo(in_pTarget);
    CopyValuesTo(in_pTarget);
    return true;
}

bool ZPanner::HasPanParamControls() const
{
    std::vector<GUID> controls;
    return GetPropertyParamControls(PanXName(), controls) || GetPropertyParamControls(PanYName(), controls);
}

void ZPanner::GetPos(double& out_x, double& out_y) const
{
    PannerHelper::GetPos(this, out_x, out_y);
}

void ZPanner::OnLoaded()
{
    za::Variant valueX, valueY;
    const PropertyDescriptor keyX(GUID{}, PanXName()), keyY(GUID{}, PanYName());
    if (GetValue(keyX, valueX) && GetValue(keyY, valueY) && za::VariantChangeType(valueX, za::VT_R8) &&
        za::VariantChangeType(valueY, za::VT_R8))
    {
        const double x = valueX.m_value.r8, y = valueY.m_value.r8;
        if (PanOutOfBounds(x) || PanOutOfBounds(y))
        {
            const double newX = std::clamp(x, -100.0, 100.0), newY = std::clamp(y, -100.0, 100.0);
            CStdStr<wchar_t> before, after;
            before.Format(L"%.6f,%.6f", x, y);
            after.Format(L"%.6f,%.6f", newX, newY);
            using namespace LoadLogEntries;
            Add("PannerRepositionned", {TypeOf(this), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                                        Text(before), Text(after)});
            SetValue(keyX, za::Variant(newX));
            SetValue(keyY, za::Variant(newY));
        }
    }
    Base::OnLoaded();
}
