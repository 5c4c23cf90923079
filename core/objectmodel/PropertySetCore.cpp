#include "core/objectmodel/PropertySetCore.h"

#include <algorithm>
#include <cstring>

#include "base/strings/Utf8.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/ObjectUndoEvents.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/repository/helpers/PropHelpers.h"
#include "core/repository/props/CProp.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
const GUID kNullGuid{};

bool IsEmptyType(const za::Variant& in_value)
{
    return in_value.m_vt == za::VT_EMPTY;
}
} // namespace

PropertySetCore::PropertySetCore(const PropertySetCore& in_other)
    : m_values(in_other.m_values), m_projectDefaults(in_other.m_projectDefaults),
      m_declaredDefaults(in_other.m_declaredDefaults), m_classId(in_other.m_classId),
      m_bPerPlatform(in_other.m_bPerPlatform)
{
}

PropertyDescriptor PropertySetCore::WorkingDescriptor(const PropertyDescriptor& in_desc) const
{
    return m_bPerPlatform ? in_desc : PropertyDescriptor(kNullGuid, in_desc.name);
}

bool PropertySetCore::GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    const za::Variant* pValue = nullptr;
    if (m_bPerPlatform)
        pValue = m_values.Find(in_desc.name, in_desc.platform);
    if (!pValue)
        pValue = m_values.Find(in_desc.name, kNullGuid);
    if (pValue)
    {
        out_value = *pValue;
        return true;
    }
    if (m_projectDefaults)
        return m_projectDefaults->GetValue(in_desc, out_value);
    return false;
}

bool PropertySetCore::SetValue(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                               const za::Variant& in_value)
{
    if (HasState(IPropertySet::State_Loading))
        return io_hooks.RawSetValue(in_desc, in_value);

    // A sink may delete the object and drop the last reference to it while the value is set.
    const CSmartPtr<IPropertySet> hold(&io_self);
    io_self.PushStateFlags(IPropertySet::State_SettingValue);
    const PropertyDescriptor working = WorkingDescriptor(in_desc);
    bool bResult = false;
    if (!io_self.HasProperty(in_desc.name))
    {
        if (HasState(IPropertySet::State_CreateOnDemand))
        {
            m_values.Set(in_desc.name, kNullGuid, in_value);
            io_self.MarkModified();
            io_hooks.FirePropertyChanged(in_desc, za::Variant(), in_value, IPropertySet::Reason_ValueSet);
            bResult = true;
        }
    }
    else
    {
        za::Variant oldValue;
        io_self.GetValue(working, oldValue);
        if (!(oldValue == in_value) || IsEmptyType(in_value))
        {
            za::Variant newValue(in_value);
            if (newValue.m_vt != oldValue.m_vt && HasState(IPropertySet::State_ConvertTypes))
            {
                if (newValue.m_vt == za::VT_BSTR && oldValue.m_vt == za::VT_I4 && newValue.Text()[0] == 0)
                    newValue.SetInt32(0);
                else if (!IsEmptyType(newValue) && !IsEmptyType(oldValue))
                    za::VariantChangeType(newValue, oldValue.m_vt);
            }
            // A value that cannot take the stored type is refused before anything is recorded.
            const bool bTypeClash =
                newValue.m_vt != oldValue.m_vt && !IsEmptyType(newValue) && !IsEmptyType(oldValue);
            if (!bTypeClash)
            {
                if (io_self.IsUndoEnabled())
                    PushSetValueUndo(io_hooks, working, oldValue);
                if (m_bPerPlatform && m_values.Find(in_desc.name, in_desc.platform))
                    m_values.Set(in_desc.name, in_desc.platform, newValue);
                else
                    m_values.Set(in_desc.name, kNullGuid, newValue);
                io_self.MarkModified();
                io_hooks.FirePropertyChanged(in_desc, oldValue, newValue, IPropertySet::Reason_ValueSet);
                if (m_bPerPlatform)
                    io_hooks.OnValueStored(in_desc, oldValue, newValue);
                bResult = true;
            }
        }
    }
    io_self.PopStateFlags(IPropertySet::State_SettingValue);
    return bResult;
}

bool PropertySetCore::RawSetValue(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                                  const za::Variant& in_value)
{
    PropertyDescriptor desc = in_desc;
    if (!m_bPerPlatform && !(desc.platform == kNullGuid))
    {
        io_hooks.LogPropertyLoadIssue(1, in_desc, in_value);
        desc.platform = kNullGuid;
    }
    // Copied only when it has to change type, and then moved in: a loaded value is stored with
    // one copy.
    za::Variant converted;
    bool bConverted = false;
    if (io_self.HasProperty(desc.name))
    {
        za::VariantType storedType;
        if (io_self.GetValueType(desc.name, storedType) && in_value.m_vt != storedType)
        {
            converted = in_value;
            if (HasState(IPropertySet::State_ConvertTypes))
                za::VariantChangeType(converted, storedType);
            if (converted.m_vt != storedType)
                return false;
            bConverted = true;
        }
    }
    else if (!HasState(IPropertySet::State_CreateOnDemand))
    {
        return false;
    }
    // The first value read for a key stays; a repeated one is logged.
    const bool bStored = bConverted ? m_values.Insert(desc.name, desc.platform, std::move(converted))
                                    : m_values.Insert(desc.name, desc.platform, in_value);
    if (!bStored)
        io_hooks.LogPropertyLoadIssue(0, desc, bConverted ? converted : in_value);
    return true;
}

bool PropertySetCore::ClearValue(IPropertySet& io_self, const PropertyDescriptor& in_desc)
{
    const bool bErased = m_values.EraseName(in_desc.name);
    io_self.MarkModified();
    return bErased;
}

bool PropertySetCore::RemoveValue(IPropertySet& io_self, const PropertyDescriptor& in_desc)
{
    if (!m_values.Erase(in_desc.name, in_desc.platform))
        return false;
    io_self.MarkModified();
    return true;
}

bool PropertySetCore::GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    return m_declaredDefaults && m_declaredDefaults->GetValue(in_desc, out_value);
}

bool PropertySetCore::GetValueType(const ROString& in_name, za::VariantType& out_type) const
{
    if (m_projectDefaults)
        return m_projectDefaults->GetValueType(in_name, out_type);
    const za::Variant* pShared = m_values.Find(in_name, kNullGuid);
    if (!pShared)
        return false;
    out_type = pShared->m_vt;
    return true;
}

void PropertySetCore::ResetToDeclaredDefaults(IPropertySet& io_self)
{
    if (!m_declaredDefaults)
        return;
    m_values.Clear();
    if (auto* pDeclared = dynamic_cast<IPropertySetImplPrivate*>(&io_self))
    {
        IPropertySet::ValueTable table;
        m_declaredDefaults->GetAllValues(table);
        pDeclared->AssignValues(table);
    }
    RemoveDefaultValues();
}

bool PropertySetCore::GetPropertyNames(std::vector<ROString>& io_names) const
{
    if (m_projectDefaults)
        return m_projectDefaults->GetPropertyNames(io_names);
    m_values.AppendNames(io_names);
    return !io_names.empty();
}

bool PropertySetCore::HasProperty(const ROString& in_name) const
{
    if (m_projectDefaults)
        return m_projectDefaults->HasProperty(in_name);
    return m_values.HasName(in_name);
}

bool PropertySetCore::IsLinked(const PropertyDescriptor& in_desc) const
{
    if (!m_bPerPlatform || in_desc.platform == kNullGuid)
        return true;
    return m_values.Find(in_desc.name, in_desc.platform) == nullptr;
}

bool PropertySetCore::SetLinked(IPropertySet& io_self, PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                                bool in_bLinked)
{
    // Only a platform of a per-platform set has a link state to change.
    if (!m_bPerPlatform || in_desc.platform == kNullGuid || in_bLinked == io_self.IsLinked(in_desc))
        return false;
    const CSmartPtr<IPropertySet> hold(&io_self);

    IUndoMgr* pUndo = IUndoMgr::m_instance;
    const bool bUndo = pUndo && !pUndo->IsBusy() && io_self.IsUndoEnabled();
    if (bUndo)
        pUndo->OpenGroup(nullptr);

    za::Variant current;
    io_self.GetValue(in_desc, current);
    if (!in_bLinked)
    {
        m_values.Set(in_desc.name, in_desc.platform, current);
    }
    else
    {
        bool bAnyLinked = false;
        for (const GUID& platform : Platforms::GetPlatformList())
            bAnyLinked = bAnyLinked || io_self.IsLinked(PropertyDescriptor(platform, in_desc.name));
        if (!bAnyLinked)
        {
            const za::Variant* pOwn = m_values.Find(in_desc.name, in_desc.platform);
            const za::Variant own = pOwn ? *pOwn : za::Variant();
            m_values.Erase(in_desc.name, in_desc.platform);
            m_values.Set(in_desc.name, kNullGuid, own);
        }
        else
        {
            if (bUndo)
                PushSetValueUndo(io_hooks, in_desc, current);
            m_values.Erase(in_desc.name, in_desc.platform);
            if (!(pUndo && pUndo->IsBusy()))
            {
                za::Variant newValue;
                io_self.GetValue(in_desc, newValue);
                io_hooks.FirePropertyChanged(in_desc, current, newValue, IPropertySet::Reason_Relinked);
            }
        }
    }
    io_self.MarkModified();

    if (bUndo)
    {
        CStdStr<wchar_t> name;
        CSmartPtr<IPropertySetGetter> getter;
        io_hooks.GetPropertySetGetter(getter);
        IObjectUndoEventFactory* pFactory = IObjectUndoEventFactory::m_pInstance;
        if (pFactory && getter)
        {
            if (IUndoEvent* pEvent = pFactory->NewSetLink(getter.Get(), in_desc, !in_bLinked))
            {
                pEvent->GetName(name);
                pUndo->AddEvent(pEvent);
            }
        }
        pUndo->CloseGroup(name, false);
    }
    for (const GUID& platform : Platforms::GetPlatformList())
        NotifyPropertyChanged(io_self, io_hooks, PropertyDescriptor(platform, in_desc.name),
                              IPropertySet::Reason_LinkChanged);
    return true;
}

bool PropertySetCore::IsUnlinkedOnAnyPlatform(const IPropertySet& in_self, const ROString& in_name) const
{
    if (!m_bPerPlatform)
        return false;
    for (const GUID& platform : Platforms::GetPlatformList())
        if (!in_self.IsLinked(PropertyDescriptor(platform, in_name)))
            return true;
    return false;
}

bool PropertySetCore::IsLinkedOnAnyPlatform(const IPropertySet& in_self, const ROString& in_name) const
{
    if (!m_bPerPlatform)
        return false;
    for (const GUID& platform : Platforms::GetPlatformList())
        if (in_self.IsLinked(PropertyDescriptor(platform, in_name)))
            return true;
    return false;
}

namespace
{
bool HasSink(const PropertySetCore::SinkTable& in_table, const PropertyDescriptor& in_key,
             const IPropertySet::PropertySink& in_sink)
{
    const auto range = in_table.equal_range(in_key);
    return std::any_of(range.first, range.second, [&](const auto& in_entry) { return in_entry.second == in_sink; });
}

void CallSinks(const PropertySetCore::SinkTable& in_table, const PropertyDescriptor& in_key,
               const IPropertySet::PropertyChangeInfo& in_info)
{
    // Copied first: a sink may add or remove sinks while it runs.
    std::vector<IPropertySet::PropertySink> sinks;
    const auto range = in_table.equal_range(in_key);
    for (auto it = range.first; it != range.second; ++it)
        sinks.push_back(it->second);
    for (const IPropertySet::PropertySink& sink : sinks)
        sink(&in_info);
}
} // namespace

void PropertySetCore::AddPropertySink(IPropertySet& io_self, const PropertyDescriptor& in_desc,
                                      const IPropertySet::PropertySink& in_sink, bool in_bNotifyNow)
{
    if (in_sink.empty())
        return;
    // The immediate call may delete the object.
    const CSmartPtr<IPropertySet> hold(in_bNotifyNow ? &io_self : nullptr);
    const PropertyDescriptor key = WorkingDescriptor(in_desc);
    if (!key.name.empty())
    {
        za::Variant current;
        if (!io_self.GetValue(key, current))
            return;
        if (!HasSink(m_propertySinks, key, in_sink))
            m_propertySinks.emplace(key, in_sink);
        if (in_bNotifyNow)
        {
            IPropertySet::PropertyChangeInfo info{key, &io_self, current, current, IPropertySet::Reason_Initial};
            in_sink(&info);
        }
        return;
    }
    if (HasSink(m_allPropertySinks, key, in_sink))
        return;
    m_allPropertySinks.emplace(key, in_sink);
    if (!in_bNotifyNow)
        return;
    std::vector<ROString> names;
    io_self.GetPropertyNames(names);
    for (const ROString& name : names)
    {
        const PropertyDescriptor desc(key.platform, name);
        za::Variant current;
        io_self.GetValue(desc, current);
        IPropertySet::PropertyChangeInfo info{desc, &io_self, current, current, IPropertySet::Reason_Initial};
        in_sink(&info);
    }
}

void PropertySetCore::RemovePropertySink(const PropertyDescriptor& in_desc, const IPropertySet::PropertySink& in_sink)
{
    const PropertyDescriptor key = WorkingDescriptor(in_desc);
    SinkTable& table = key.name.empty() ? m_allPropertySinks : m_propertySinks;
    const auto range = table.equal_range(key);
    for (auto it = range.first; it != range.second;)
        it = (it->second == in_sink) ? table.erase(it) : std::next(it);
}

void PropertySetCore::FirePropertyChanged(IPropertySet& io_self, const PropertyDescriptor& in_desc,
                                          const za::Variant& in_old, const za::Variant& in_new, std::int32_t in_reason)
{
    if (HasState(IPropertySet::State_NotificationsOff))
        return;
    const PropertyDescriptor key = WorkingDescriptor(in_desc);
    const IPropertySet::PropertyChangeInfo info{key, &io_self, in_old, in_new, in_reason};
    CallSinks(m_propertySinks, key, info);
    CallSinks(m_allPropertySinks, PropertyDescriptor(key.platform, ROString()), info);
}

void PropertySetCore::NotifyPropertyChanged(IPropertySet& io_self, PropertySetHooks& io_hooks,
                                            const PropertyDescriptor& in_desc, std::int32_t in_reason)
{
    const CSmartPtr<IPropertySet> hold(&io_self);
    const auto fire = [&](const PropertyDescriptor& in_key) {
        za::Variant current;
        io_self.GetValue(in_key, current);
        io_hooks.FirePropertyChanged(in_key, current, current, in_reason);
    };
    if (!m_bPerPlatform || !(in_desc.platform == kNullGuid))
    {
        fire(in_desc);
        return;
    }
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        const PropertyDescriptor desc(platform, in_desc.name);
        if (io_self.IsLinked(desc))
            fire(desc);
    }
}

void PropertySetCore::NotifyLinkedPlatforms(IPropertySet& io_self, PropertySetHooks& io_hooks,
                                            const PropertyDescriptor& in_desc, const za::Variant& in_old,
                                            const za::Variant& in_new)
{
    if (!m_bPerPlatform || in_desc.platform == kNullGuid || !io_self.IsLinked(in_desc))
        return;
    const CSmartPtr<IPropertySet> hold(&io_self);
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        const PropertyDescriptor desc(platform, in_desc.name);
        if (!(platform == in_desc.platform) && io_self.IsLinked(desc))
            io_hooks.FirePropertyChanged(desc, in_old, in_new, IPropertySet::Reason_ValueSet);
    }
}

void PropertySetCore::PushStateFlags(PropertySetHooks& io_hooks, std::uint32_t in_bits)
{
    std::uint32_t entered = 0;
    for (int i = 0; i < 9; ++i)
    {
        if ((in_bits & (1u << i)) == 0)
            continue;
        if (m_stateCounters[i]++ == 0)
            entered |= 1u << i;
    }
    if (entered)
        io_hooks.OnStateFlagsEntered(entered);
}

void PropertySetCore::PopStateFlags(PropertySetHooks& io_hooks, std::uint32_t in_bits)
{
    std::uint32_t left = 0;
    for (int i = 0; i < 9; ++i)
    {
        // A pop without its push leaves the counter at 0.
        if ((in_bits & (1u << i)) == 0 || m_stateCounters[i] == 0)
            continue;
        if (m_stateCounters[i]-- == 1)
            left |= 1u << i;
    }
    if (left)
        io_hooks.OnStateFlagsLeft(left);
}

std::uint32_t PropertySetCore::GetStateFlags() const
{
    // Asked on every layer of every value set: the first eight counters are tested at once, a
    // byte's high bit marking a counter above 0, and the marks gathered into the low byte.
    static_assert(sizeof(m_stateCounters) == 9);
    std::uint64_t counters;
    std::memcpy(&counters, m_stateCounters, sizeof(counters));
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t marks = (((counters & kLow7) + kLow7) | counters) & ~kLow7;
    const auto bits = static_cast<std::uint32_t>(((marks >> 7) * 0x0102040810204080ull) >> 56);
    return m_stateCounters[8] != 0 ? bits | 0x100u : bits;
}

void PropertySetCore::EnterSettingValue(IPropertySet& io_self)
{
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (!pUndo || !io_self.IsUndoEnabled())
        return;
    IObjectUndoEventFactory* pFactory = IObjectUndoEventFactory::m_pInstance;
    m_bValueGroupOpen = pUndo->OpenGroup(pFactory ? pFactory->NewSetValueGroup() : nullptr);
}

void PropertySetCore::LeaveSettingValue()
{
    if (m_bValueGroupOpen)
    {
        m_bValueGroupOpen = false;
        if (IUndoMgr* pUndo = IUndoMgr::m_instance)
            pUndo->CloseGroup(CStdStr<wchar_t>(), false);
    }
    RemoveDefaultValues();
}

bool PropertySetCore::CopyValueTo(const IPropertySet& in_self, const ROString& in_name, IPropertySet* in_pOther) const
{
    if (!in_pOther)
        return false;
    if (!in_pOther->HasProperty(in_name))
        return true;
    const PropertyDescriptor shared(kNullGuid, in_name);
    za::Variant value;
    if (!m_bPerPlatform)
    {
        if (in_self.GetValue(shared, value))
            in_pOther->SetValue(shared, value);
        return true;
    }
    const std::vector<GUID> platforms = Platforms::GetPlatformList();
    for (const GUID& platform : platforms)
    {
        const PropertyDescriptor desc(platform, in_name);
        in_pOther->SetLinked(desc, in_self.IsLinked(desc));
    }
    bool bSharedWritten = false;
    for (const GUID& platform : platforms)
    {
        const PropertyDescriptor desc(platform, in_name);
        const bool bLinked = in_pOther->IsLinked(desc);
        if (bLinked && bSharedWritten)
            continue;
        if (in_self.GetValue(desc, value))
            in_pOther->SetValue(desc, value);
        bSharedWritten = bSharedWritten || bLinked;
    }
    // Without platforms (no project) the shared value is what there is to copy.
    if (platforms.empty() && in_self.GetValue(shared, value))
        in_pOther->SetValue(shared, value);
    return true;
}

bool PropertySetCore::CopyValuesTo(IPropertySet* in_pOther) const
{
    if (!in_pOther || in_pOther->GetClassId() != m_classId)
        return false;
    auto* pPrivate = dynamic_cast<IPropertySetImplPrivate*>(in_pOther);
    if (!pPrivate)
        return false;
    pPrivate->AssignValues(m_values.ToTable());
    return true;
}

void PropertySetCore::CopyPlatformSettings(IPropertySet& io_self, PropertySetHooks&, const GUID& in_from,
                                           const GUID& in_to)
{
    if (!m_bPerPlatform)
        return;
    const CSmartPtr<IPropertySet> hold(&io_self);
    io_self.PushStateFlags(IPropertySet::State_CopyingPlatformSettings);
    std::vector<ROString> names;
    m_values.AppendNames(names);
    for (const ROString& name : names)
    {
        const PropertyDescriptor to(in_to, name);
        if (!m_values.HasName(name))
            continue;
        const za::Variant* pFrom = m_values.Find(name, in_from);
        if (pFrom && !(in_from == kNullGuid))
        {
            const za::Variant value = *pFrom;
            if (io_self.IsLinked(to))
                io_self.SetLinked(to, false);
            io_self.SetValue(to, value);
        }
        else if (!io_self.IsLinked(to))
        {
            io_self.SetLinked(to, true);
        }
    }
    io_self.PopStateFlags(IPropertySet::State_CopyingPlatformSettings);
}

bool PropertySetCore::GetValues(IPropertySet::ValueTable& out_values)
{
    RemoveDefaultValues();
    out_values = m_values.ToTable();
    return !out_values.empty();
}

bool PropertySetCore::GetAllValues(IPropertySet::ValueTable& io_values) const
{
    if (m_projectDefaults)
        m_projectDefaults->GetAllValues(io_values);
    m_values.AddTo(io_values);
    return !io_values.empty();
}

bool PropertySetCore::IsEqualTo(const IPropertySet& in_self, IPropertySet* in_pOther) const
{
    if (!in_pOther)
        return false;
    IPropertySet::ValueTable mine, theirs;
    in_self.GetAllValues(mine);
    in_pOther->GetAllValues(theirs);
    if (mine.size() != theirs.size())
        return false;
    for (const auto& [name, entries] : mine)
    {
        const auto it = theirs.find(name);
        if (it == theirs.end() || it->second.size() != entries.size())
            return false;
        for (const auto& [platform, value] : entries)
        {
            const auto itValue = it->second.find(platform);
            if (itValue == it->second.end() || !(itValue->second == value))
                return false;
        }
    }
    return true;
}

void PropertySetCore::SetClassId(std::uint32_t in_classId)
{
    m_classId = in_classId;
    AttachDefaultSets(in_classId);
}

void PropertySetCore::AttachDefaultSets(std::uint32_t in_classId)
{
    CSmartPtr<IPropertySet> projectDefaults, declaredDefaults;
    KernelSeam<IDefaultValueSets>::Get().FindDefaultSets(in_classId, projectDefaults, declaredDefaults);
    // Without a project there is nothing to attach and the sets held so far stay.
    if (projectDefaults || declaredDefaults)
        SetDefaultSets(projectDefaults.Get(), declaredDefaults.Get());
}

void PropertySetCore::SetDefaultSets(IPropertySet* in_pProjectDefaults, IPropertySet* in_pDeclaredDefaults)
{
    m_projectDefaults = in_pProjectDefaults;
    m_declaredDefaults = in_pDeclaredDefaults;
}

CStdStr<wchar_t> PropertySetCore::GetClassName() const
{
    return KernelSeam<IDefaultValueSets>::Get().GetClassName(m_classId);
}

void PropertySetCore::ResetToDefaults(IPropertySet& io_self, const std::vector<CStdStr<wchar_t>>& in_except)
{
    const CSmartPtr<IPropertySet> hold(&io_self);
    std::vector<ROString> names;
    io_self.GetPropertyNames(names);
    for (const ROString& name : names)
    {
        const CStdStr<wchar_t> text(za::Utf8ToWide(name.c_str()).c_str());
        if (std::find(in_except.begin(), in_except.end(), text) != in_except.end())
            continue;
        const PropertyDescriptor desc(kNullGuid, name);
        za::Variant value;
        if (io_self.GetDeclaredDefaultValue(desc, value))
            io_self.SetValue(desc, value);
    }
    RemoveDefaultValues();
}

bool PropertySetCore::HasNonDefaultValues()
{
    RemoveDefaultValues();
    return !m_values.empty();
}

void PropertySetCore::RemoveDefaultValues()
{
    if (!m_projectDefaults)
        return;
    m_values.EraseSharedIf([this](const ROString& in_name, const za::Variant& in_value) {
        za::Variant defaultValue;
        return m_projectDefaults->GetValue(PropertyDescriptor(kNullGuid, in_name), defaultValue) &&
               defaultValue == in_value;
    });
}

bool PropertySetCore::IsUndoEnabled() const
{
    if (HasState(IPropertySet::State_UndoOff))
        return false;
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    return pUndo && pUndo->IsRecording();
}

void PropertySetCore::PushSetValueUndo(PropertySetHooks& io_hooks, const PropertyDescriptor& in_desc,
                                       const za::Variant& in_value) const
{
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    IObjectUndoEventFactory* pFactory = IObjectUndoEventFactory::m_pInstance;
    if (!pUndo || !pFactory)
        return;
    CSmartPtr<IPropertySetGetter> getter;
    io_hooks.GetPropertySetGetter(getter);
    if (!getter)
        return;
    if (IUndoEvent* pEvent = pFactory->NewSetValue(getter.Get(), in_desc, in_value))
        pUndo->AddEvent(pEvent);
}

bool PropertySetDeclarations::GetFlags(const PluginProperty* in_pDecl, std::uint32_t in_classId, const ROString& in_name,
                                       std::uint32_t& out_flags)
{
    if (in_pDecl)
    {
        out_flags = in_pDecl->Flags();
        return true;
    }
    return KernelSeam<IPropertyDeclarations>::Get().GetPropertyFlags(in_classId, in_name, out_flags);
}

bool PropertySetDeclarations::GetRange(const PluginProperty* in_pDecl, za::Variant& out_min, za::Variant& out_max)
{
    return in_pDecl && in_pDecl->GetPropertyRange(out_min, out_max);
}

std::pair<bool, bool> PropertySetDeclarations::GetUIRange(const PluginProperty* in_pDecl, double& out_min,
                                                          double& out_max)
{
    return in_pDecl ? in_pDecl->GetUIRange(out_min, out_max) : std::pair<bool, bool>(false, false);
}

CStdStr<wchar_t> PropertySetDeclarations::GetDisplayName(const PluginProperty* in_pDecl, const ROString& in_name)
{
    CStdStr<wchar_t> name;
    if (in_pDecl && in_pDecl->GetDisplayName(name) && !name.empty())
        return name;
    return PropHelpers::DisplayNameForProp(in_name);
}

bool PropertySetDeclarations::GetEnumerationDisplayNames(const PluginProperty* in_pDecl, const ROString& in_name,
                                                         std::vector<IPropertySet::ValueDisplayName>& io_names)
{
    if (in_pDecl && in_pDecl->GetEnumerationDisplayNames(io_names))
        return true;
    return PropHelpers::DisplayNameForValues(in_name, io_names);
}

void PropertySetDeclarations::SetUserInterfaceAttributesToProp(const PluginProperty* in_pDecl, CProp* io_pProp)
{
    if (in_pDecl && io_pProp)
        in_pDecl->SetUserInterfaceAttributesToProp(*io_pProp);
}

std::uint32_t PropertySetDeclarations::GetAudioEngineID(const PluginProperty* in_pDecl)
{
    return in_pDecl ? in_pDecl->AudioEngineID() : 0xFFFFFFFFu;
}
