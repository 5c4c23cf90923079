#include "core/objects/containers/node/ParamControlAwareCore.h"

#include <algorithm>

#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/ParamControlNotifications.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ParamControlAwareUndo.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
constexpr std::uint32_t kTakesControl = 0x1 | 0x2 | 0x4 | 0x8;
constexpr std::uint32_t kTakesSeveral = 0x2 | 0x4 | 0x8;
constexpr std::uint32_t kTakesScaledCurve = 0x800 | 0x2000;
constexpr std::int32_t kCurveScaling = 0x2;

// While loading: a curve scaled in a way the property does not take is set back.
void CheckCurveScaling(IZObject& io_self, IZParamControl* in_pControl, const ROString& in_name, bool in_bDeclared,
                       std::uint32_t in_flags)
{
    CSmartPtr<IZObject> curve;
    in_pControl->GetCurve(curve);
    if (!curve || !in_bDeclared || (in_flags & kTakesScaledCurve) != 0)
        return;
    static const ROString s_flags("Flags");
    const PropertyDescriptor desc(GUID{}, s_flags);
    za::Variant value;
    if (!curve->GetValue(desc, value) || !za::VariantChangeType(value, za::VT_I4) ||
        (value.m_value.i4 & kCurveScaling) == 0)
        return;
    curve->SetValue(desc, za::Variant(std::int32_t(value.m_value.i4 & ~kCurveScaling)));
    MixinLoadLog::LogRTPCCurveInvalidScaling(&io_self, in_name);
}

// Where the control goes in a property's list: the first one whose GUID bytes are not below.
std::vector<CSmartPtr<IZParamControl>>::iterator ControlSlot(std::vector<CSmartPtr<IZParamControl>>& io_controls,
                                                             const CSmartPtr<IZParamControl>& in_control)
{
    return std::lower_bound(io_controls.begin(), io_controls.end(), in_control, ParamControlLess());
}

bool SameControlGuid(const std::vector<CSmartPtr<IZParamControl>>& in_controls,
                     std::vector<CSmartPtr<IZParamControl>>::iterator in_slot,
                     const CSmartPtr<IZParamControl>& in_control)
{
    return in_slot != in_controls.end() && !ParamControlLess()(in_control, *in_slot);
}
} // namespace

ParamControlAwareCore::~ParamControlAwareCore()
{
    for (const Entry& entry : m_entries)
        for (const CSmartPtr<IZParamControl>& control : entry.controls)
            control->SetOwner(nullptr);
}

ParamControlAwareCore::Entries::iterator ParamControlAwareCore::Find(const ROString& in_name)
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), in_name,
                                     [](const Entry& in_entry, const ROString& in_key) {
                                         return ROStringLess()(in_entry.name, in_key);
                                     });
    return it != m_entries.end() && it->name == in_name ? it : m_entries.end();
}

ParamControlAwareCore::Entries::const_iterator ParamControlAwareCore::Find(const ROString& in_name) const
{
    return const_cast<ParamControlAwareCore*>(this)->Find(in_name);
}

ParamControlAwareCore::Entry& ParamControlAwareCore::FindOrAdd(const ROString& in_name)
{
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), in_name,
                                     [](const Entry& in_entry, const ROString& in_key) {
                                         return ROStringLess()(in_entry.name, in_key);
                                     });
    if (it != m_entries.end() && it->name == in_name)
        return *it;
    return *m_entries.insert(it, Entry{in_name, {}});
}

ParamControlAwareCore::Map ParamControlAwareCore::Table() const
{
    Map table;
    for (const Entry& entry : m_entries)
        table.emplace_hint(table.end(), entry.name,
                           IParamControlAware::ControlSet(entry.controls.begin(), entry.controls.end()));
    return table;
}

bool ParamControlAwareCore::GetPropertyParamControls(const ROString& in_name, std::vector<GUID>& io_guids) const
{
    const auto it = Find(in_name);
    if (it != m_entries.end())
    {
        io_guids.reserve(io_guids.size() + it->controls.size());
        for (const CSmartPtr<IZParamControl>& control : it->controls)
            io_guids.push_back(control->GetGuid());
    }
    return !io_guids.empty();
}

bool ParamControlAwareCore::GetAllParamControls(std::vector<GUID>& io_guids) const
{
    for (const Entry& entry : m_entries)
        for (const CSmartPtr<IZParamControl>& control : entry.controls)
            io_guids.push_back(control->GetGuid());
    return !io_guids.empty();
}

bool ParamControlAwareCore::Add(IZObject& io_self, const ROString& in_name, IZParamControl* in_pControl)
{
    if (!in_pControl || in_pControl->GetOwner() || !io_self.HasProperty(in_name))
        return false;
    std::uint32_t flags = 0;
    const bool bDeclared = io_self.GetPropertyFlags(in_name, flags);
    if (bDeclared && (flags & kTakesControl) == 0)
        return false;
    const bool bLoading = IsObjectLoading(io_self);
    const auto it = Find(in_name);
    if (it != m_entries.end() && !it->controls.empty() && (flags & kTakesSeveral) == 0)
    {
        if (bLoading)
            MixinLoadLog::LogDuplicateRTPC(&io_self, in_name);
        return false;
    }
    if (bLoading)
        CheckCurveScaling(io_self, in_pControl, in_name, bDeclared, flags);
    // A control whose GUID the property already holds is not taken: saying so keeps the caller
    // from believing it is bound (and owned) when nothing refers to it.
    const CSmartPtr<IZParamControl> control(in_pControl);
    {
        std::vector<CSmartPtr<IZParamControl>>& controls = FindOrAdd(in_name).controls;
        if (SameControlGuid(controls, ControlSlot(controls, control), control))
            return false;
    }

    const ROString name = in_name;
    in_pControl->SetPropertyName(name);
    in_pControl->SetOwner(&io_self);
    // Found again: what the control did on joining may have changed the table.
    std::vector<CSmartPtr<IZParamControl>>& controls = FindOrAdd(name).controls;
    const auto slot = ControlSlot(controls, control);
    if (!SameControlGuid(controls, slot, control))
        controls.insert(slot, control);
    if (io_self.IsUndoEnabled())
        MixinUndo::Record(new ParamControlAwareUndo_AddRemoveRTPC(&io_self, in_pControl, in_name, true));
    io_self.MarkModified();
    FireAddedRemoved(io_self, in_pControl, in_name, true);
    return true;
}

bool ParamControlAwareCore::Remove(IZObject& io_self, const ROString& in_name, IZParamControl* in_pControl)
{
    if (!in_pControl || in_pControl->GetOwner() != &io_self)
        return false;
    const auto it = Find(in_name);
    if (it == m_entries.end())
        return false;
    // The table may hold the last reference.
    const CSmartPtr<IZParamControl> hold(in_pControl);
    const auto found = ControlSlot(it->controls, hold);
    if (!SameControlGuid(it->controls, found, hold) || found->Get() != in_pControl)
        return false;
    if (io_self.IsUndoEnabled())
        MixinUndo::Record(new ParamControlAwareUndo_AddRemoveRTPC(&io_self, in_pControl, in_name, false));
    // The name may be the control's own, which leaving clears.
    const ROString name = in_name;
    in_pControl->SetOwner(nullptr);
    in_pControl->SetPropertyName(ROString());
    // Found again: leaving its owner may have changed the table.
    if (const auto entry = Find(name); entry != m_entries.end())
    {
        const auto slot = ControlSlot(entry->controls, hold);
        if (SameControlGuid(entry->controls, slot, hold) && slot->Get() == in_pControl)
            entry->controls.erase(slot);
        if (entry->controls.empty())
            m_entries.erase(entry);
    }
    io_self.MarkModified();
    FireAddedRemoved(io_self, in_pControl, name, false);
    return true;
}

void ParamControlAwareCore::FireAddedRemoved(IZObject& io_self, IZParamControl* in_pControl, const ROString& in_name,
                                             bool in_bAdded)
{
    if (!in_pControl || (io_self.GetStateFlags() & IPropertySet::State_NotificationsOff))
        return;
    if (!in_name.empty())
        if (IParamControlAware* pAware = io_self.GetParamControlAware())
            pAware->NotifyParamControlChanged(in_name, 0);
    RTPCNotify::FireParamControlUsageChanged(&io_self, in_pControl, in_name, in_bAdded);
    static const ROString s_busVolume("BusVolume");
    if (io_self.GetType() == ZObjectType_Bus && in_name == s_busVolume)
        BusNotify::FireBusNotification(&io_self, BusNotify::rosIsMixingChanged);
}

void ParamControlAwareCore::RegisterControls() const
{
    // Registering may change the table: the controls are taken first. Most objects hold one
    // control at most, which needs no list.
    if (m_entries.size() == 1 && m_entries.front().controls.size() == 1)
    {
        const CSmartPtr<IZParamControl> control = m_entries.front().controls.front();
        control->RegisterInRepository();
        return;
    }
    std::vector<CSmartPtr<IZParamControl>> controls;
    for (const Entry& entry : m_entries)
        controls.insert(controls.end(), entry.controls.begin(), entry.controls.end());
    for (const CSmartPtr<IZParamControl>& control : controls)
        control->RegisterInRepository();
}

void ParamControlAwareCore::CopyTo(IZObject* in_pTarget) const
{
    IParamControlAware* pTarget = in_pTarget ? in_pTarget->GetParamControlAware() : nullptr;
    if (!pTarget)
        return;
    const Entries entries = m_entries;
    for (const Entry& entry : entries)
    {
        for (const CSmartPtr<IZParamControl>& control : entry.controls)
        {
            CSmartPtr<IZObject> input;
            control->GetControlInput(input);
            // The input driven by the target would close a loop through the copy.
            if (RTPCHelpers::ControlInputLeadsToObject(in_pTarget, input.Get()))
                continue;
            CSmartPtr<IZParamControl> copy;
            if (Duplicate(copy, control.Get(), in_pTarget->GetCreationFlags()))
                pTarget->AddParamControl(entry.name, copy.Get());
        }
    }
}

void ParamControlAwareCore::DeleteAll(IZObject& io_object)
{
    IParamControlAware* pAware = io_object.GetParamControlAware();
    Map table;
    if (!pAware || !pAware->GetParamControls(table))
        return;
    for (const auto& entry : table)
    {
        for (const CSmartPtr<IZParamControl>& control : entry.second)
        {
            pAware->RemoveParamControl(entry.first, control.Get());
            control->Delete();
        }
    }
}

bool ParamControlAwareCore::Duplicate(CSmartPtr<IZParamControl>& io_copy, IZObject* in_pSource,
                                      std::uint32_t in_creationFlags)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || !in_pSource)
        return false;
    CSmartPtr<IZObject> copy;
    copy.Attach(pRepository->CopyObject(in_pSource, in_creationFlags, true, GUID{}, 0, 0, false));
    auto* pControl = dynamic_cast<IZParamControl*>(copy.Get());
    if (!pControl)
        return false;
    io_copy = pControl;
    return true;
}
