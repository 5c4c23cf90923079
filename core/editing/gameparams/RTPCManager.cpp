#include "core/editing/gameparams/RTPCManager.h"

#include <algorithm>

#include "base/strings/GuidText.h"
#include "core/objects/modulators/IZControlInput.h"
#include "core/project/IUserPreferences.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
NotifyHandler Handler(RTPCManager* in_pManager)
{
    return NotifyHandler(in_pManager, &RTPCManager::OnProjectNotification);
}

IObjectReferenceMgr* ReferenceIndex()
{
    IDataManager* pRepository = IDataManager::Get();
    return pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
}
} // namespace

RTPCManager* RTPCManager::Create()
{
    return new RTPCManager();
}

bool RTPCManager::Init()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        pNotify->Register(NotifyHelper::rosProject, Handler(this));
        m_bRegistered = true;
    }
    return true;
}

bool RTPCManager::Term()
{
    if (m_bRegistered && INotifyMgr::m_pInstance)
        INotifyMgr::m_pInstance->Unregister(NotifyHelper::rosProject, Handler(this));
    m_bRegistered = false;
    return true;
}

void RTPCManager::Destroy()
{
    delete this;
}

bool RTPCManager::GetGameParameters(std::vector<IZControlInput*>& out_parameters) const
{
    out_parameters.clear();
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return false;
    pRepository->ForEachObjectOfType(ZObjectType_GameParameter, [&out_parameters](IZObject* in_pObject) {
        if (auto* pInput = dynamic_cast<IZControlInput*>(in_pObject);
            pInput && in_pObject->GetType() == ZObjectType_GameParameter)
            out_parameters.push_back(pInput);
    });
    std::sort(out_parameters.begin(), out_parameters.end(),
              [](const IZControlInput* in_pA, const IZControlInput* in_pB) {
                  return ZObjectHelpers::ZObjectNameComp(in_pA, in_pB);
              });
    return !out_parameters.empty();
}

std::uint32_t RTPCManager::GetReferenceCount(const IZObject* in_pInput) const
{
    IObjectReferenceMgr* pIndex = ReferenceIndex();
    if (!in_pInput || !pIndex)
        return 0;
    std::uint32_t count = 0;
    pIndex->ForEachReference(in_pInput, [&count](IObjectReference*) { ++count; });
    return count;
}

bool RTPCManager::GetClients(const IZObject* in_pInput, std::vector<IControlInputClient*>& out_clients) const
{
    out_clients.clear();
    IObjectReferenceMgr* pIndex = ReferenceIndex();
    if (!in_pInput || !pIndex)
        return false;
    pIndex->ForEachReference(in_pInput, [&out_clients](IObjectReference* in_pRef) {
        auto* pClient = dynamic_cast<IControlInputClient*>(in_pRef->GetReferenceOwner());
        // An owner holding several references to the input is told once.
        if (pClient && std::find(out_clients.begin(), out_clients.end(), pClient) == out_clients.end())
            out_clients.push_back(pClient);
    });
    return !out_clients.empty();
}

void RTPCManager::GetRowStates(const GUID& in_object, RTPCRowStates& out_states) const
{
    const auto it = m_rowStates.find(in_object);
    if (it == m_rowStates.end())
        out_states.clear();
    else
        out_states = it->second;
}

void RTPCManager::SetRowStates(const GUID& in_object, const RTPCRowStates& in_states)
{
    m_rowStates[in_object] = in_states;
}

void RTPCManager::OnProjectNotification(CNotifyItemBase* in_pItem)
{
    if (!in_pItem || !(in_pItem->GetChannel() == NotifyHelper::rosProject))
        return;
    const ROString name = in_pItem->GetName();
    if (name == NotifyHelper::rosPre_Close)
        SaveSimulationValues();
    else if (name == NotifyHelper::rosPost_Close)
        m_rowStates.clear();
}

void RTPCManager::SaveSimulationValues() const
{
    IUserPreferences* pPrefs = IUserPreferences::Get();
    if (!pPrefs)
        return;
    const CStdStr<wchar_t> section = ProjectPrefKeys::k_szGameParameterSimValueSection;
    pPrefs->RemoveKeysWithPrefix(section, CStdStr<wchar_t>());
    std::vector<IZControlInput*> parameters;
    GetGameParameters(parameters);
    for (IZControlInput* pParameter : parameters)
    {
        za::Variant value;
        if (!pParameter->GetValue(PropertyDescriptor(GUID{}, PropNames::SimulationValue), value) ||
            !za::VariantChangeType(value, za::VT_R8))
            continue;
        CStdStr<wchar_t> text;
        text.Format(L"%.17g", value.m_value.r8);
        pPrefs->SetString(section, StringHelp::ConvertDvGuidToString(pParameter->GetGuid()), text);
    }
}
