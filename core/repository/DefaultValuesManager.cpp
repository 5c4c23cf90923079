#include "core/repository/DefaultValuesManager.h"

#include "core/services/plugins/PluginMgr.h"

namespace
{
// The class whose properties every plug-in of a kind has; 0 for kinds without one.
std::uint32_t SharedClassOfKind(PluginInfo::PluginType in_eKind)
{
    switch (in_eKind)
    {
    case PluginInfo::PluginType_Effect:
    case PluginInfo::PluginType_Mixer: return 0x110010u;
    case PluginInfo::PluginType_Source: return 0x100010u;
    case PluginInfo::PluginType_AudioDevice: return 0x470010u;
    default: return 0;
    }
}

void SetDefaultsOf(const PluginInfo& in_info, DefaultPropertySet& io_set)
{
    for (const auto& [name, declaration] : in_info.Properties())
        if (declaration)
            io_set.SetValue(PropertyDescriptor(GUID{}, name), declaration->DefaultValue());
}
} // namespace

DefaultValuesManager::~DefaultValuesManager()
{
    Untie(m_projectDefaults);
    Untie(m_declaredDefaults);
}

void DefaultValuesManager::Untie(SetMap& io_map)
{
    for (auto& [classId, set] : io_map)
        set->SetManager(nullptr);
}

void DefaultValuesManager::SetDeclaredValues(const PluginInfo& in_info, DefaultPropertySet& io_set)
{
    SetDefaultsOf(in_info, io_set);
    const std::uint32_t sharedClass = SharedClassOfKind(in_info.Type());
    if (sharedClass == 0 || !PluginMgr::m_pInstance)
        return;
    if (const PluginInfo* pShared = PluginMgr::m_pInstance->GetPluginInfo(sharedClass))
        SetDefaultsOf(*pShared, io_set);
}

void DefaultValuesManager::Build()
{
    const PluginMgr* pRegistry = PluginMgr::m_pInstance;
    if (!pRegistry)
        return;
    for (const auto& [classId, pInfo] : pRegistry->GetPluginTable())
    {
        if (!pInfo)
            continue;
        CSmartPtr<DefaultPropertySet> declared = CreateDefaultPropertySet(classId);
        declared->PushStateFlags(IPropertySet::State_CreateOnDemand);
        SetDeclaredValues(*pInfo, *declared);
        m_declaredDefaults[classId] = declared;

        CSmartPtr<DefaultPropertySet> project = CreateDefaultPropertySet(classId);
        project->PushStateFlags(IPropertySet::State_CreateOnDemand);
        declared->CopyValuesTo(project.Get());
        project->PopStateFlags(IPropertySet::State_CreateOnDemand);
        m_projectDefaults[classId] = project;

        declared->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
}

void DefaultValuesManager::Clear()
{
    m_projectDefaults.clear();
    m_declaredDefaults.clear();
    m_bModified = false;
}

CSmartPtr<DefaultPropertySet> DefaultValuesManager::CreateDefaultPropertySet(std::uint32_t in_classId)
{
    CSmartPtr<DefaultPropertySet> set;
    set.Attach(new DefaultPropertySet(in_classId, this));
    return set;
}

CSmartPtr<DefaultPropertySet> DefaultValuesManager::Find(const SetMap& in_map, std::uint32_t in_classId)
{
    const auto it = in_map.find(in_classId);
    return it == in_map.end() ? CSmartPtr<DefaultPropertySet>() : it->second;
}

CSmartPtr<DefaultPropertySet> DefaultValuesManager::GetProjectDefaults(std::uint32_t in_classId) const
{
    return Find(m_projectDefaults, in_classId);
}

CSmartPtr<DefaultPropertySet> DefaultValuesManager::GetDeclaredDefaults(std::uint32_t in_classId) const
{
    return Find(m_declaredDefaults, in_classId);
}

void DefaultValuesManager::SetProjectDefaults(DefaultPropertySet* in_pSet)
{
    if (!in_pSet)
        return;
    const std::uint32_t classId = in_pSet->GetClassId();
    CSmartPtr<DefaultPropertySet>& entry = m_projectDefaults[classId];
    if (!entry)
    {
        entry = in_pSet;
        return;
    }
    if (entry.Get() == in_pSet)
        return;
    entry->PushStateFlags(IPropertySet::State_ConvertTypes);
    std::vector<ROString> names;
    in_pSet->GetPropertyNames(names);
    for (const ROString& name : names)
        in_pSet->CopyValueTo(name, entry.Get());
    entry->PopStateFlags(IPropertySet::State_ConvertTypes);
    if (!in_pSet->IsEqualTo(entry.Get()))
        m_bModified = true;
}

bool DefaultValuesManager::GetAll(std::vector<CSmartPtr<DefaultPropertySet>>& io_sets) const
{
    for (const auto& [classId, set] : m_projectDefaults)
        io_sets.push_back(set);
    return !io_sets.empty();
}

CStdStr<wchar_t> DefaultValuesManager::GetClassName(std::uint32_t in_classId) const
{
    const PluginInfo* pInfo = PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(in_classId) : nullptr;
    return pInfo ? pInfo->Name() : CStdStr<wchar_t>();
}

void DefaultValuesManager::FindDefaultSets(std::uint32_t in_classId, CSmartPtr<IPropertySet>& out_projectDefaults,
                                           CSmartPtr<IPropertySet>& out_declaredDefaults) const
{
    out_projectDefaults = GetProjectDefaults(in_classId).Get();
    out_declaredDefaults = GetDeclaredDefaults(in_classId).Get();
}
