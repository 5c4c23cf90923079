#include "core/audiofiles/ConversionConsolidationEngine.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/IProgress.h"
#include "base/data/HashBytes.h"
#include "base/data/VariantOperations.h"
#include "base/strings/DisplayText.h"
#include "core/objectmodel/IConversionAware.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/Platforms.h"
#include "core/objects/conversion/IZConversionSettings.h"
#include "core/project/IProjectManager.h"
#include "core/query/ISearchIndex.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/helpers/ZObjectEditingRules.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"

namespace
{
const ROString& OverrideConversionName()
{
    static const ROString s_name("OverrideConversion");
    return s_name;
}

GUID ConsolidationPlatform()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    return pProjects ? pProjects->CurrentPlatformGUID() : GUID{};
}

bool NameTextLess(const ROString& in_a, const ROString& in_b)
{
    return std::strcmp(in_a.c_str(), in_b.c_str()) < 0;
}

// The property names of conversion settings in text order, read once per process from a
// temporary settings object.
const std::vector<ROString>& ConsolidationPropertyNames()
{
    static std::once_flag s_once;
    static std::vector<ROString> s_names;
    std::call_once(s_once, [] {
        IDataManager* pRepository = IDataManager::Get();
        if (!pRepository)
            return;
        CSmartPtr<IZObject> scratch;
        scratch.Attach(pRepository->CreateObjectNoUndo(ZObjectType_Conversion, IZObject::Creation_Temporary, GUID{}));
        if (!scratch)
            return;
        scratch->GetPropertyNames(s_names);
        std::sort(s_names.begin(), s_names.end(), NameTextLess);
        s_names.erase(std::unique(s_names.begin(), s_names.end()), s_names.end());
        scratch->Delete();
    });
    return s_names;
}

// A plug-in's property names as it lists them, kept per plug-in id after the first use.
const std::vector<ROString>& PluginPropertyNames(const IZConversionPlugin& in_plugin)
{
    static std::mutex s_lock;
    static std::map<std::int32_t, std::vector<ROString>> s_names;
    const std::lock_guard<std::mutex> guard(s_lock);
    const auto [it, bNew] = s_names.try_emplace(in_plugin.GetPluginID());
    if (bNew)
        in_plugin.GetSortedPropertyNames(it->second);
    return it->second;
}

void HashValueOf(const IPropertySet& in_set, const PropertyDescriptor& in_key, za::HashBytes& io_sink)
{
    za::Variant value;
    if (in_set.GetValue(in_key, value))
        za::VariantToBytes(value, &io_sink);
}

// The object whose conversion settings apply to the object (the source of its override), and
// those settings (null when none).
IZObject* EffectiveConversion(IZObject* in_pObject, CSmartPtr<IZObject>& out_conversion)
{
    out_conversion.Reset();
    IZObject* pSource = in_pObject->GetSourceOfOverride(PropertyDescriptor(ConsolidationPlatform(), OverrideConversionName()));
    if (!pSource)
        pSource = in_pObject;
    if (const auto* pAware = dynamic_cast<const IConversionAware*>(pSource))
        pAware->GetConversion(out_conversion);
    return pSource;
}

// The object's own "Conversion" target; null when it has none.
CSmartPtr<IZObject> OwnConversion(IZObject* in_pObject)
{
    CSmartPtr<IZObject> conversion;
    if (const auto* pAware = dynamic_cast<const IConversionAware*>(in_pObject))
        pAware->GetConversion(conversion);
    return conversion;
}

bool ReadsOverride(const IZObject* in_pObject)
{
    za::Variant value;
    return in_pObject->GetValue(PropertyDescriptor(ConsolidationPlatform(), OverrideConversionName()), value) &&
           za::VariantChangeType(value, za::VT_BOOL) && value.m_value.boolVal != 0;
}

// Custom settings are owned by one object; share-sets live in the project hierarchy.
bool IsShareset(const IZObject* in_pConversion)
{
    return in_pConversion && in_pConversion->IsReferenceable();
}

// The project's default conversion settings reference; null when it names none.
CSmartPtr<IObjectReference> ProjectDefaultConversion()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    IZProject* pProject = pProjects ? pProjects->GetProject() : nullptr;
    CSmartPtr<IObjectReference> ref = pProject ? pProject->GetDefaultConversion() : CSmartPtr<IObjectReference>();
    if (ref && ref->GetTargetGuid() == GUID{})
        ref.Reset();
    return ref;
}
} // namespace

std::uint32_t ConversionConsolidationEngine::ComputeContentHash(IZObject* in_pConversion)
{
    if (!in_pConversion)
        return 0;
    const auto* pSettings = dynamic_cast<const IZConversionSettings*>(in_pConversion);
    const std::vector<ROString>& names = ConsolidationPropertyNames();
    za::HashBytes sink;
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        for (const ROString& name : names)
            HashValueOf(*in_pConversion, PropertyDescriptor(platform, name), sink);
        const CSmartPtr<IZConversionPlugin> plugin = pSettings ? pSettings->GetConversionPlugin(platform)
                                                               : CSmartPtr<IZConversionPlugin>();
        if (!plugin)
            continue;
        const auto id = static_cast<std::uint32_t>(plugin->GetPluginID());
        const std::uint8_t idBytes[4] = {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                                         static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)};
        std::int32_t written = 0;
        sink.WriteBytes(idBytes, 4, written);
        for (const ROString& name : PluginPropertyNames(*plugin))
            HashValueOf(*plugin, PropertyDescriptor(platform, name), sink);
    }
    return sink.m_hash;
}

bool ConversionConsolidationEngine::IsCancelled() const
{
    return m_bCancelled || (m_pProgress && m_pProgress->IsCancelled());
}

ConversionConsolidationEngine::WalkResult ConversionConsolidationEngine::Walk(IZObject* in_pObject, bool in_bApply)
{
    WalkResult result;
    CSmartPtr<IZObject> conversion;
    const bool bDefinesOwn = EffectiveConversion(in_pObject, conversion) == in_pObject;
    result.hash = ComputeContentHash(conversion.Get());

    if (!in_bApply && bDefinesOwn)
    {
        ++m_stats.inUseCount;
        if (result.hash != 0)
            m_stats.distinctHashes.insert(result.hash);
    }
    if (in_bApply && m_pProgress && bDefinesOwn && m_processedCount++ % 100 == 0)
        m_pProgress->NotifyProgress(m_processedCount / 100);

    std::vector<CSmartPtr<IZObject>> children;
    in_pObject->GetChildren(children);
    if (children.empty())
        return result;

    std::vector<IZObject*> candidates;
    std::uint32_t common = 0;
    bool bFirst = true;
    for (const CSmartPtr<IZObject>& child : children)
    {
        const WalkResult childResult = Walk(child.Get(), in_bApply);
        if (IsCancelled())
        {
            m_bCancelled = true;
            return result;
        }
        if (childResult.bChanged || ReadsOverride(child.Get()))
            candidates.push_back(child.Get());
        if (!childResult.bUniform || childResult.hash == 0 || (!bFirst && childResult.hash != common))
            result.bUniform = false;
        if (bFirst)
            common = childResult.hash;
        bFirst = false;
    }
    if (!result.bUniform || common == 0)
        return result;

    result.hash = common;
    if (!dynamic_cast<IConversionAware*>(in_pObject) || candidates.empty())
        return result;
    result.bChanged = true;
    if (!in_bApply)
    {
        m_stats.changeCount -= static_cast<std::int32_t>(candidates.size());
        if (!bDefinesOwn)
            m_stats.changeCount += 1;
    }
    else
        ApplyMove(in_pObject, candidates);
    return result;
}

void ConversionConsolidationEngine::ApplyMove(IZObject* in_pObject, const std::vector<IZObject*>& in_candidates)
{
    // The settings to lift: a share-set a candidate uses, else the first candidate's own.
    CSmartPtr<IZObject> lifted;
    for (IZObject* pCandidate : in_candidates)
    {
        CSmartPtr<IZObject> own = OwnConversion(pCandidate);
        if (IsShareset(own.Get()))
        {
            lifted = own;
            break;
        }
        if (!lifted && own)
            lifted = own;
    }
    in_pObject->SetValue(PropertyDescriptor(ConsolidationPlatform(), OverrideConversionName()), za::Variant(true));
    auto* pAware = dynamic_cast<IConversionAware*>(in_pObject);
    if (lifted && IsShareset(lifted.Get()))
        pAware->SetConversion(lifted->GetGuid(), lifted->GetName());
    else if (lifted)
    {
        const ZObjectSmartPtr copy = ZObjectHelpers::CreateCustomObject(lifted.Get(), false);
        if (copy)
            pAware->SetConversion(copy->GetGuid(), copy->GetName());
    }

    const CSmartPtr<IObjectReference> projectDefault = ProjectDefaultConversion();
    for (IZObject* pCandidate : in_candidates)
    {
        pCandidate->SetValue(PropertyDescriptor(ConsolidationPlatform(), OverrideConversionName()), za::Variant(false));
        auto* pCandidateAware = dynamic_cast<IConversionAware*>(pCandidate);
        if (!projectDefault || !pCandidateAware)
            continue;
        const ZObjectType type = pCandidate->GetType();
        if (type == ZObjectType_AudioFileSource || type == ZObjectType_MusicTrack)
            pCandidateAware->SetConversion(GUID{}, CStdStr<wchar_t>());
        else
            pCandidateAware->SetConversion(projectDefault->GetTargetGuid(), projectDefault->GetTargetName());
    }
}

void ConversionConsolidationEngine::Analyze()
{
    for (IZObject* pTarget : m_targets)
        if (pTarget)
        {
            Walk(pTarget, false);
            if (m_bCancelled)
                return;
        }
}

void ConversionConsolidationEngine::CollectGroups(IZObject* in_pObject)
{
    if (IsCancelled())
    {
        m_bCancelled = true;
        return;
    }
    CSmartPtr<IZObject> conversion;
    if (EffectiveConversion(in_pObject, conversion) == in_pObject)
        if (const std::uint32_t hash = ComputeContentHash(conversion.Get()); hash != 0)
            m_groups[hash].push_back(in_pObject);
    std::vector<CSmartPtr<IZObject>> children;
    in_pObject->GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
    {
        CollectGroups(child.Get());
        if (m_bCancelled)
            return;
    }
}

IZObject* ConversionConsolidationEngine::GetConsolidationFolder()
{
    if (m_folder)
        return m_folder.Get();
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    IDataManager* pRepository = IDataManager::Get();
    CSmartPtr<IZObject> top;
    if (!pProjects || !pRepository || !pProjects->GetTopWorkUnit(ZObjectCategories::ConversionSettings, top))
        return nullptr;
    IZObject* pDefaultWorkUnit = nullptr;
    for (IZObject* pChild : top->GetChildList())
        if (const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(pChild); pWorkUnit && pWorkUnit->IsDefaultWorkUnit())
            pDefaultWorkUnit = pChild;
    if (!pDefaultWorkUnit)
        return nullptr;

    CSmartPtr<IZObject> folder;
    folder.Attach(pRepository->CreateObject(ZObjectType_Folder, 0, GUID{}, 0));
    if (!folder)
        return nullptr;
    // Set before anything asks the folder for its class information.
    if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(folder.Get()))
        pFolder->SetCategory(ZObjectCategories::ConversionSettings);
    folder->SetName(StringHelp::Localize(L"Consolidation"));
    if (!pDefaultWorkUnit->AddChild(folder.Get()))
    {
        folder->Delete();
        return nullptr;
    }
    ObjectName::GiveValidName(folder.Get(), false, false);
    m_folder = folder;
    return m_folder.Get();
}

void ConversionConsolidationEngine::CreateSharesets()
{
    if (IDataManager* pRepository = IDataManager::Get())
        pRepository->ForEachObjectOfType(ZObjectType_Conversion, [this](IZObject* in_pConversion) {
            if (IsShareset(in_pConversion))
                if (const std::uint32_t hash = ComputeContentHash(in_pConversion); hash != 0)
                    m_knownSharesets[hash] = in_pConversion;
        });

    std::uint32_t index = 0;
    for (const auto& [hash, members] : m_groups)
    {
        if (IsCancelled())
        {
            m_bCancelled = true;
            return;
        }
        if (m_pProgress)
            m_pProgress->NotifyProgress(index);
        ++index;
        if (static_cast<std::int64_t>(members.size()) < m_minimumCount)
            continue;

        CSmartPtr<IZObject> shareset;
        for (IZObject* pMember : members)
        {
            CSmartPtr<IZObject> conversion;
            EffectiveConversion(pMember, conversion);
            if (IsShareset(conversion.Get()))
            {
                shareset = conversion;
                break;
            }
        }
        if (!shareset)
            if (const auto known = m_knownSharesets.find(hash); known != m_knownSharesets.end())
                shareset = known->second;
        if (!shareset)
        {
            CSmartPtr<IZObject> source;
            EffectiveConversion(members.front(), source);
            IZObject* pFolder = GetConsolidationFolder();
            IDataManager* pRepository = IDataManager::Get();
            if (!source || !pFolder || !pRepository)
                continue;
            CSmartPtr<IZObject> created;
            created.Attach(pRepository->CopyObject(source.Get(), 0, true, GUID{}, 0, 0, false));
            if (!created)
                continue;
            created->SetName(StringHelp::Localize(L"New Conversion Settings"));
            if (!pFolder->AddChild(created.Get()))
            {
                created->Delete();
                continue;
            }
            ObjectName::GiveValidName(created.Get(), false, false);
            m_knownSharesets[hash] = created;
            shareset = created;
        }

        for (IZObject* pMember : members)
        {
            const CSmartPtr<IZObject> own = OwnConversion(pMember);
            if (own && !IsShareset(own.Get()))
                if (auto* pAware = dynamic_cast<IConversionAware*>(pMember))
                    pAware->SetConversion(shareset->GetGuid(), shareset->GetName());
        }
    }
}

void ConversionConsolidationEngine::Process()
{
    ISearchIndex* pIndex = nullptr;
    if (m_stats.changeCount < k_searchIndexStopThreshold)
        if ((pIndex = za::FindService<ISearchIndex>(ServiceId::SearchIndex)) != nullptr)
            pIndex->Term();

    if (m_pProgress)
    {
        m_pProgress->SetCurrentOperationName(StringHelp::Localize(L"Consolidating Conversion Settings...").c_str());
        m_pProgress->SetRange(0, static_cast<std::uint32_t>(std::max(m_stats.inUseCount, 0) / 100));
    }
    for (IZObject* pTarget : m_targets)
    {
        if (!pTarget)
            continue;
        Walk(pTarget, true);
        if (m_bCancelled)
            break;
    }
    if (!m_bCancelled)
        for (IZObject* pTarget : m_targets)
        {
            if (pTarget)
                CollectGroups(pTarget);
            if (m_bCancelled)
                break;
        }
    if (!m_bCancelled)
    {
        if (m_pProgress)
        {
            m_pProgress->SetCurrentOperationName(StringHelp::Localize(L"Creating ShareSets...").c_str());
            m_pProgress->SetRange(0, static_cast<std::uint32_t>(m_groups.size()));
        }
        CreateSharesets();
    }

    // Also after a cancel: the index must not stay stopped.
    if (pIndex)
    {
        pIndex->Init();
        pIndex->RebuildIndex();
    }
}
