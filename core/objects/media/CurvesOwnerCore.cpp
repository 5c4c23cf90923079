#include "core/objects/media/CurvesOwnerCore.h"

#include <vector>

#include "core/editing/curves/CurvesOwnerUndo.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/notifications/NotifyChannels.h"

CurvesOwnerCore::~CurvesOwnerCore()
{
    const ICurvesOwner::CurveMap curves = std::move(m_curves);
    m_curves.clear();
    for (const auto& entry : curves)
        if (entry.second && entry.second->GetOwner() == &m_self)
            entry.second->SetOwner(nullptr);
}

void CurvesOwnerCore::GetCustomCurves(ICurvesOwner::CurveMap& io_curves) const
{
    for (const auto& [name, curve] : m_curves)
        if (curve && !IsCurveDefault(curve.Get()))
            io_curves[name] = curve;
}

void CurvesOwnerCore::SetCurve(const ROString& in_name, IZCurve* in_pCurve)
{
    const CSmartPtr<IZObject> hold(&m_self);
    MixinUndo::ScopedGroup group(m_self.IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    const auto it = m_curves.find(in_name);
    CSmartPtr<IZCurve> replaced = it != m_curves.end() ? it->second : CSmartPtr<IZCurve>();
    if (replaced.Get() == in_pCurve)
        return;
    if (replaced)
        replaced->SetOwner(nullptr);
    if (in_pCurve)
    {
        m_curves[in_name] = in_pCurve;
        in_pCurve->SetOwner(&m_self);
    }
    else
    {
        m_curves.erase(in_name);
        m_defaults.erase(replaced.Get());
    }
    m_self.MarkModified();
    ZObjNotify::FireObjectNotification(ZObjNotify::rosCurvesOwnerSetCurve, &m_self);
    const bool bUndo = m_self.IsUndoEnabled();
    if (bUndo)
        MixinUndo::Record(new CurvesOwnerUndo_SetCurve(&m_self, in_name, replaced.Get()));
    // A curve no owner holds any more is gone with the change, in the same undo step; without
    // undo on the owner, its deletion records nothing either.
    if (replaced && !MixinUndo::IsBusy())
    {
        if (!bUndo)
            replaced->PushStateFlags(IPropertySet::State_UndoOff);
        replaced->Delete();
        if (!bUndo)
            replaced->PopStateFlags(IPropertySet::State_UndoOff);
    }
}

void CurvesOwnerCore::SetCurveAsDefault(IZCurve* in_pCurve, bool in_bDefault)
{
    if (!in_pCurve || IsCurveDefault(in_pCurve) == in_bDefault)
        return;
    if (in_bDefault)
        m_defaults.insert(in_pCurve);
    else
        m_defaults.erase(in_pCurve);
    if (m_self.IsUndoEnabled())
        MixinUndo::Record(new CurvesOwnerUndo_SetCurveAsDefault(&m_self, in_pCurve, !in_bDefault));
}

void CurvesOwnerCore::InitFlatCurve(IZCurve* io_pCurve, double in_min, double in_max)
{
    if (io_pCurve)
        io_pCurve->InitDefault(in_min, 0.0, in_max, 0.0);
}

void CurvesOwnerCore::ClearCurves(ICurvesOwner& io_owner)
{
    std::vector<ROString> names;
    for (const auto& curve : io_owner.GetCurves(false))
        names.push_back(curve.first);
    for (const ROString& name : names)
        io_owner.SetCurve(name, nullptr);
}

void CurvesOwnerCore::CopyEditedCurves(ICurvesOwner& in_source, ICurvesOwner& io_target,
                                       std::uint32_t in_creationFlags)
{
    ClearCurves(io_target);
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    ICurvesOwner::CurveMap edited;
    in_source.GetCustomCurves(edited);
    for (const auto& curve : edited)
    {
        if (!curve.second)
            continue;
        CSmartPtr<IZObject> copy;
        copy.Attach(pRepository->CopyObject(curve.second.Get(), in_creationFlags, false, GUID{}, 0, 0, false));
        if (auto* pCurve = dynamic_cast<IZCurve*>(copy.Get()))
            io_target.SetCurve(curve.first, pCurve);
    }
}
