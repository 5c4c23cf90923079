#include "core/objects/gamesyncs/ZSwitchGroup.h"

#include <cmath>
#include <map>

#include "base/strings/DisplayText.h"
#include "core/editing/switches/SwitchGroupUndo.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objects/spatial/CurveCopy.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
// The reference kind of a switch group's game parameter.
constexpr std::int32_t kSwitchGroupParameterKind = 17;
constexpr std::int32_t kSwitchCurveShapeConstant = 5;

const std::uint32_t& SwitchGroupClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_SwitchGroup)->ClassId();
    return s_classId;
}

CSmartPtr<IZObject> SwitchGroupFind(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (in_guid != GUID{})
        if (IDataManager* pRepository = IDataManager::Get())
            object.Attach(pRepository->GetObject(in_guid));
    return object;
}

bool SwitchGroupSkipsCurveUpkeep(const IZObject& in_group)
{
    return MixinUndo::IsBusy() || IsObjectLoading(in_group);
}
} // namespace

ZSwitchGroup::ZSwitchGroup(std::uint32_t in_creationFlags) : Base(&SwitchGroupClassId(), in_creationFlags) {}

ZSwitchGroup::~ZSwitchGroup()
{
    if (m_curve && m_curve->GetOwner() == this)
        m_curve->SetOwner(nullptr);
}

void ZSwitchGroup::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
}

IZCurve* ZSwitchGroup::Curve() const
{
    return dynamic_cast<IZCurve*>(m_curve.Get());
}

IZObject* ZSwitchGroup::CreateSwitch(const CStdStr<wchar_t>& in_name)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return nullptr;
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group(StringHelp::Localize(L"New Switch").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    CSmartPtr<IZObject> created;
    if (IsTemporary())
        created.Attach(pRepository->CreateObjectNoUndo(ZObjectType_Switch, 0, GUID{}));
    else
        created.Attach(pRepository->CreateObject(ZObjectType_Switch, 0, GUID{}, 0));
    if (!created)
    {
        group.Cancel();
        return nullptr;
    }
    created->SetName(in_name);
    if (!AddChild(created.Get()))
    {
        group.Cancel();
        created->Delete();
        return nullptr;
    }
    // The group's child list keeps the switch alive.
    return created.Get();
}

CStdStr<wchar_t> ZSwitchGroup::GetGameParameterName() const
{
    return m_gameParameter ? m_gameParameter->GetTargetName() : CStdStr<wchar_t>();
}

GUID ZSwitchGroup::GetControlInputID() const
{
    return m_gameParameter ? m_gameParameter->GetTargetGuid() : GUID{};
}

void ZSwitchGroup::SetGameParameter(const GUID& in_parameter, const CStdStr<wchar_t>& in_name)
{
    const GUID previous = GetControlInputID();
    // Nothing changes, so nothing is recorded.
    if (previous == in_parameter)
        return;
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group(StringHelp::Localize(L"Change Switch Group Game Parameter").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    const CSmartPtr<IObjectReference> old = m_gameParameter;
    m_gameParameter = nullptr;
    if (in_parameter != GUID{})
        m_gameParameter.Attach(new ObjectReference<IZControlInput>(this, in_parameter, in_name, GUID{},
                                                                    kSwitchGroupParameterKind, ROString(), GUID{},
                                                                    ROString(), 0));
    if (!IsObjectLoading(*this))
        UpdateGameParameterCurve();
    if (IsUndoEnabled())
        MixinUndo::Record(new SwitchGroupUndo_GameParameter(this, previous));
    MarkModified();
    AnnounceChange();
}

void ZSwitchGroup::UpdateGameParameterCurve()
{
    if (MixinUndo::IsBusy())
        return;
    const CSmartPtr<IZObject> inputObject = SwitchGroupFind(GetControlInputID());
    auto* pInput = dynamic_cast<IZControlInput*>(inputObject.Get());
    if (!pInput)
        return;
    const CSmartPtr<IZObject> hold(this);
    double min = 0.0, max = 0.0;
    pInput->GetRange(min, max);
    if (!m_curve)
    {
        IDataManager* pRepository = IDataManager::Get();
        if (!pRepository)
            return;
        CSmartPtr<IZObject> created;
        if (IsTemporary())
        {
            created.Attach(pRepository->CreateObjectNoUndo(ZObjectType_Curve, 0, GUID{}));
            if (created)
                created->PushStateFlags(IPropertySet::State_NotificationsOff);
        }
        else
            created.Attach(pRepository->CreateObject(ZObjectType_Curve, IPropertySet::State_NotificationsOff, GUID{}, 0));
        auto* pCurve = dynamic_cast<IZCurve*>(created.Get());
        if (!pCurve)
            return;
        SetCurve(created.Get());
        pCurve->InitDefault(min, 0.0, max, 0.0);
        pCurve->SetCommonSegmentShape(true, kSwitchCurveShapeConstant);
        pCurve->ChangeCurveStyle(0, IBaseCurve::kStyleIntegerY);
        created->PopStateFlags(IPropertySet::State_NotificationsOff);
    }
    if (IZCurve* pCurve = Curve())
        pCurve->ScaleX(min, max, 1, 0.0, 0.0);
}

GUID ZSwitchGroup::GetCurveID() const
{
    return m_curve ? m_curve->GetGuid() : GUID{};
}

void ZSwitchGroup::SetCurve(IZObject* in_pCurve)
{
    // Keeping the curve it holds: releasing it first could free it.
    if (in_pCurve == m_curve.Get())
        return;
    const CSmartPtr<IZObject> hold(this);
    if (IsUndoEnabled())
        MixinUndo::Record(new SwitchGroupUndo_CurveID(this, GetCurveID()));
    const CSmartPtr<IZObject> old = m_curve;
    if (old && old->GetOwner() == this)
        old->SetOwner(nullptr);
    m_curve = in_pCurve;
    MarkModified();
    if (m_curve)
    {
        m_curve->SetOwner(this);
        if (IZCurve* pCurve = Curve())
            pCurve->SetCommonSegmentShape(true, kSwitchCurveShapeConstant);
    }
}

void ZSwitchGroup::OnControlInputRangeChanged(const double*, const double*, const double* in_pNewMin,
                                              const double* in_pNewMax, int in_rescaleMode)
{
    IZCurve* pCurve = Curve();
    if (!pCurve || !in_pNewMin || !in_pNewMax)
        return;
    pCurve->ScaleX(*in_pNewMin, *in_pNewMax, in_rescaleMode == 1 ? 1 : 0, 0.0, 0.0);
}

void ZSwitchGroup::AnnounceChange()
{
    if (!ZObjNotify::CanNotify(this))
        return;
    RTPCNotify::ZParamControlGameParamChangedParam param(RTPCNotify::rosSwitchGameParameterChanged, this);
    INotifyMgr::m_pInstance->Notify(RTPCNotify::rosParamControlNotif, &param);
    ZObjNotify::FireObjectNotification(ZObjNotify::rosSwitchRTPCModification, this);
}

bool ZSwitchGroup::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const bool bStored = Base::SetValue(in_desc, in_value);
    if (bStored)
        AnnounceChange();
    return bStored;
}

bool ZSwitchGroup::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo group(this);
    SetGameParameter(GUID{}, CStdStr<wchar_t>());
    if (const CSmartPtr<IZObject> curve = m_curve)
    {
        SetCurve(nullptr);
        curve->Delete();
    }
    return Base::Delete();
}

void ZSwitchGroup::MovePointY(std::size_t in_index, double in_y)
{
    IZCurve* pCurve = Curve();
    double x = 0.0, y = 0.0;
    if (pCurve && pCurve->GetPointXY(in_index, x, y) && y != in_y)
        pCurve->MovePoint(in_index, x, in_y, 0.0, false);
}

bool ZSwitchGroup::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(new ComplexUndoWithLastEventName());
    const std::uint32_t index = in_pChild ? GetChildIndex(in_pChild) : 0xFFFFFFFFu;
    IZCurve* pCurve = Curve();
    if (pCurve && index < GetChildCount() && !SwitchGroupSkipsCurveUpkeep(*this))
    {
        const double removed = double(index) + 1.0;
        for (std::size_t i = 0; i < pCurve->GetPointCount(); ++i)
        {
            double x = 0.0, y = 0.0;
            if (!pCurve->GetPointXY(i, x, y))
                continue;
            if (y == removed)
                MovePointY(i, 0.0);
            else if (y > removed)
                MovePointY(i, y - 1.0);
        }
    }
    return Base::RemoveChild(in_pChild);
}

void ZSwitchGroup::SetChildren(const std::vector<IZObject*>& in_children, bool in_bNotify)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(new ComplexUndoWithLastEventName());
    IZCurve* pCurve = Curve();
    if (pCurve && !SwitchGroupSkipsCurveUpkeep(*this))
    {
        // Old position + 1 to new position + 1; 0 (no switch) stays.
        std::map<long long, long long> moves{{0, 0}};
        const std::vector<IZObject*>& current = GetChildList();
        for (std::size_t oldIndex = 0; oldIndex < current.size(); ++oldIndex)
            for (std::size_t newIndex = 0; newIndex < in_children.size(); ++newIndex)
                if (in_children[newIndex] == current[oldIndex])
                    moves[static_cast<long long>(oldIndex) + 1] = static_cast<long long>(newIndex) + 1;
        for (std::size_t i = 0; i < pCurve->GetPointCount(); ++i)
        {
            double x = 0.0, y = 0.0;
            if (!pCurve->GetPointXY(i, x, y))
                continue;
            const auto it = moves.find(static_cast<long long>(std::trunc(y)));
            MovePointY(i, it == moves.end() ? 0.0 : double(it->second));
        }
    }
    Base::SetChildren(in_children, in_bNotify);
}

bool ZSwitchGroup::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZSwitchGroup*>(in_pTarget);
    if (!pTarget || !Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    if (m_gameParameter)
    {
        pTarget->m_gameParameter = nullptr;
        pTarget->m_gameParameter.Attach(new ObjectReference<IZControlInput>(
            pTarget, m_gameParameter->GetTargetGuid(), m_gameParameter->GetTargetName(), GUID{},
            kSwitchGroupParameterKind, ROString(), GUID{}, ROString(), 0));
    }
    if (!m_curve)
        return true;
    const CSmartPtr<IZObject> copy = CopyCurveForOwner(m_curve.Get(), *pTarget, in_bWithChildren);
    if (!copy)
        return false;
    pTarget->SetCurve(copy.Get());
    return true;
}

void ZSwitchGroup::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef != m_gameParameter.Get())
    {
        Base::OnReferenceTargetRemoved(in_pRef);
        return;
    }
    if (MixinUndo::IsBusy())
        return;
    const CSmartPtr<IZObject> hold(this);
    SetGameParameter(GUID{}, CStdStr<wchar_t>());
    if (m_curve)
        SetCurve(nullptr);
}

void ZSwitchGroup::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (!in_pRef || in_pRef != m_gameParameter.Get())
    {
        Base::OnReferenceUnresolved(in_pRef);
        return;
    }
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IObjectReference> ref(in_pRef);
    using namespace LoadLogEntries;
    if (Logger())
        Add("SwitchGroupGameParameterMissing",
            {Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true), Text(ref->GetTargetName())});
    if (const CSmartPtr<IZObject> curve = m_curve)
    {
        SetCurve(nullptr);
        curve->Delete();
    }
    m_gameParameter = nullptr;
}
