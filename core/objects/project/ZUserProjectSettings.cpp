#include "core/objects/project/ZUserProjectSettings.h"

#include <memory>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/loadlog/LoadLogEntries.h"

namespace
{
const std::uint32_t kUserProjectSettingsClassId = 0x330010u;
constexpr std::int32_t kDefaultBusReferenceKind = 18;
constexpr std::int32_t kDisabledWorkUnitReferenceKind = 19;
constexpr std::int32_t kDefaultConversionReferenceKind = 20;

// Whether the GUID names a work unit of the repository that is not loaded.
bool IsUnloadedWorkUnit(const GUID& in_guid)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return false;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(in_guid));
    const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(object.Get());
    return pWorkUnit && !pWorkUnit->IsLoaded();
}
} // namespace

ZUserProjectSettings::ZUserProjectSettings(std::uint32_t in_creationFlags)
    : Base(&kUserProjectSettingsClassId, in_creationFlags)
{
}

ZUserProjectSettings::~ZUserProjectSettings() = default;

bool ZUserProjectSettings::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    if (!Base::GetPropertyFlags(in_name, out_flags))
        out_flags = 0;
    return true;
}

void ZUserProjectSettings::InitNewObject()
{
    Base::InitNewObject();
    if (IProjectManager* pProjects = IProjectManager::m_pInstance)
        pProjects->EnsureHasDefaultSoundBankSettings(true, this);
}

void ZUserProjectSettings::OnLoaded()
{
    Base::OnLoaded();
    if (IProjectManager* pProjects = IProjectManager::m_pInstance)
        pProjects->EnsureHasDefaultSoundBankSettings(false, this);
}

void ZUserProjectSettings::OnStateFlagsLeft(std::uint32_t in_bits)
{
    if (in_bits & IPropertySet::State_SettingValue)
        if (IProjectManager* pProjects = IProjectManager::m_pInstance)
            pProjects->OverrideDefaultsWithUserProjectSettings();
    Base::OnStateFlagsLeft(in_bits);
}

bool ZUserProjectSettings::GetDefaultBus(GUID& out_bus, CStdStr<wchar_t>& out_name) const
{
    if (!m_defaultOutputBus)
        return false;
    out_bus = m_defaultOutputBus->GetTargetGuid();
    out_name = m_defaultOutputBus->GetTargetName();
    return true;
}

GUID ZUserProjectSettings::GetDefaultBusID() const
{
    return m_defaultOutputBus ? m_defaultOutputBus->GetTargetGuid() : MasterAudioBusGuid();
}

void ZUserProjectSettings::SetDefaultBus(const GUID& in_bus, const CStdStr<wchar_t>& in_name)
{
    // Clearing settings that have no bus changes nothing, though GetDefaultBusID answers the
    // master bus then.
    if (GetDefaultBusID() == in_bus || (!m_defaultOutputBus && in_bus == GUID{}))
        return;
    std::unique_ptr<IUndoEvent> undo;
    if (IsUndoEnabled())
        undo = std::make_unique<DefaultBusUndo>(this, m_defaultOutputBus ? m_defaultOutputBus->GetTargetGuid() : GUID{});
    m_defaultOutputBus = nullptr;
    if (!(in_bus == GUID{}))
        m_defaultOutputBus.Attach(new ObjectReference<IZObject>(this, in_bus, in_name, GUID{}, kDefaultBusReferenceKind,
                                                                ROString(), GUID{}, ROString(), 0));
    MarkModified();
    if (undo && IUndoMgr::m_instance)
        IUndoMgr::m_instance->AddEvent(undo.release());
}

bool ZUserProjectSettings::GetSettingValue(const PropertyDescriptor& in_key, za::Variant& out_value) const
{
    PropertyDescriptor key = in_key;
    if (key.platform == GUID{})
        if (const IProjectManager* pProjects = IProjectManager::m_pInstance)
            key.platform = pProjects->CurrentPlatformGUID();
    return GetValue(key, out_value);
}

void ZUserProjectSettings::OnProjectLoaded()
{
    if (m_defaultOutputBus && !m_defaultOutputBus->IsResolved())
    {
        LoadLogEntries::Add("ProjectDefaultAudioBusNotFound",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, false),
                             LoadLogEntries::Text(m_defaultOutputBus->GetTargetName())});
        m_defaultOutputBus = nullptr;
    }
    std::erase_if(m_disabledWorkUnits, [](const auto& in_entry) { return !in_entry.second->IsResolved(); });
}

bool ZUserProjectSettings::IsWorkUnitEnabled(const GUID& in_workUnit) const
{
    return m_loadAllWorkUnits || m_disabledWorkUnits.count(in_workUnit) == 0;
}

void ZUserProjectSettings::SetWorkUnitEnabled(const GUID& in_workUnit, bool in_bEnabled)
{
    if (IsWorkUnitEnabled(in_workUnit) == in_bEnabled || (!in_bEnabled && in_workUnit == GUID{}))
        return;
    if (in_bEnabled)
        m_disabledWorkUnits.erase(in_workUnit);
    else
        m_disabledWorkUnits[in_workUnit].Attach(new ObjectReference<IZWorkUnit>(
            this, in_workUnit, CStdStr<wchar_t>(), GUID{}, kDisabledWorkUnitReferenceKind, ROString(), GUID{},
            ROString(), 0));
    MarkModified();
}

void ZUserProjectSettings::GetDisabledWorkUnits(std::vector<GUID>& io_workUnits) const
{
    for (const auto& entry : m_disabledWorkUnits)
        io_workUnits.push_back(entry.first);
}

std::uint32_t ZUserProjectSettings::GetUnloadedDisabledWorkUnitCount() const
{
    std::uint32_t count = 0;
    for (const auto& entry : m_disabledWorkUnits)
        count += IsUnloadedWorkUnit(entry.first) ? 1 : 0;
    return count;
}

void ZUserProjectSettings::SetDefaultConversion(const GUID& in_conversion, const CStdStr<wchar_t>& in_name)
{
    m_defaultConversion = nullptr;
    if (!(in_conversion == GUID{}))
        m_defaultConversion.Attach(new ObjectReference<IZObject>(this, in_conversion, in_name, GUID{},
                                                                 kDefaultConversionReferenceKind, ROString(), GUID{},
                                                                 ROString(), 0));
    MarkModified();
}

void ZUserProjectSettings::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (in_pRef && in_pRef == m_defaultOutputBus.Get())
    {
        SetDefaultBus(GUID{}, CStdStr<wchar_t>());
        return;
    }
    if (const auto it = m_disabledWorkUnits.find(in_pRef ? in_pRef->GetTargetGuid() : GUID{});
        it != m_disabledWorkUnits.end() && it->second.Get() == in_pRef)
        return;
    Base::OnReferenceTargetRemoved(in_pRef);
}

void ZUserProjectSettings::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (in_pRef && in_pRef == m_defaultConversion.Get())
    {
        const CSmartPtr<IObjectReference> hold(in_pRef);
        m_defaultConversion = nullptr;
        return;
    }
    Base::OnReferenceUnresolved(in_pRef);
}

DefaultBusUndo::DefaultBusUndo(const IZObject* in_pSettings, const GUID& in_previousBus)
    : SimpleAttributeUndo(in_pSettings, in_previousBus)
{
    m_name = StringHelp::Localize(L"Change Default Bus");
}

bool DefaultBusUndo::Swap()
{
    CSmartPtr<IZObject> object = GetObjectW();
    auto* pSettings = dynamic_cast<IZUserProjectSettings*>(object.Get());
    if (!pSettings)
        return false;
    GUID current{};
    CStdStr<wchar_t> name;
    pSettings->GetDefaultBus(current, name);
    pSettings->SetDefaultBus(m_otherValue, CStdStr<wchar_t>());
    m_otherValue = current;
    return true;
}
