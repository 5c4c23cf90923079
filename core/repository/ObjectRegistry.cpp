#include "core/repository/ObjectRegistry.h"

#include <algorithm>
#include <cwctype>

#include "base/data/FNVHash.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/services/IUiHost.h"
#include "core/services/IZALTransportManager.h"
#include "core/services/globals/GlobalNames.h"

namespace
{
void EraseIfNames(ObjectRegistry::IdMap& io_map, std::uint32_t in_id, const IZObject* in_pObject)
{
    IZObject* const* ppHolder = io_map.Find(in_id);
    if (ppHolder && *ppHolder == in_pObject)
        io_map.Erase(in_id);
}

// The program runs as the console tool (global property "ZorrinRunningMode" is 1).
bool IsConsoleMode()
{
    std::int32_t mode = 0;
    return IGlobalPropMgr::m_pInstance &&
           IGlobalPropMgr::m_pInstance->GetInt32(GlobalPropNames::ZorrinRunningMode, mode) && mode == 1;
}

void RequestTransportReset()
{
    if (IZALTransportManager* pTransport = IZALTransportManager::m_pInstance)
        pTransport->RequestReset(true);
}

bool NamesEqualNoCase(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    if (in_a.size() != in_b.size())
        return false;
    for (std::size_t i = 0; i < in_a.size(); ++i)
        if (std::towlower(static_cast<wint_t>(in_a[i])) != std::towlower(static_cast<wint_t>(in_b[i])))
            return false;
    return true;
}
} // namespace

std::uint32_t ObjectRegistry::ComputeShortIDFromName(const CStdStr<wchar_t>& in_name)
{
    std::wstring folded(in_name.c_str(), in_name.size());
    for (wchar_t& ch : folded)
        ch = za::AsciiLower(ch);
    const std::string utf8 = za::WideToUtf8(folded.c_str(), folded.size());
    DV::FNVHash<DV::Hash32> hash;
    hash.Compute(utf8.data(), utf8.size());
    return hash.Get();
}

bool ObjectRegistry::NamesEqualAsciiNoCase(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    return za::EqualsNoAsciiCase(std::wstring_view(in_a.c_str(), in_a.size()),
                                 std::wstring_view(in_b.c_str(), in_b.size()));
}

bool ObjectRegistry::InsertByGUID(IZObject* in_pObject)
{
    const auto [ppHolder, bInserted] = m_byGuid.Emplace(in_pObject->GetGuid(), in_pObject);
    if (!bInserted && *ppHolder != in_pObject)
        return false;
    if (bInserted)
        in_pObject->AddRef();
    return true;
}

void ObjectRegistry::InsertInIndexes(IZObject* in_pObject)
{
    // Objects made one after another mostly come from rising pool addresses: the hint at the
    // end then saves the walk down the tree.
    ObjectSet& ofType = m_byType[in_pObject->GetType()];
    ofType.insert(ofType.end(), in_pObject);
    const IZObject::ShortIdMode mode = in_pObject->GetShortIdMode();
    if (mode == IZObject::ShortId_None)
        return;
    const std::uint32_t id = in_pObject->GetShortId(true);
    if (id == 0 || in_pObject->IsTemporary())
        return;
    switch (mode)
    {
    case IZObject::ShortId_Generated: m_generatedIds.Assign(id, in_pObject); break;
    case IZObject::ShortId_NameInType: m_byTypeNamespace[in_pObject->GetBaseType()].Assign(id, in_pObject); break;
    case IZObject::ShortId_NameInParent:
        if (IZObject* pParent = in_pObject->GetParent())
            m_byParent[pParent].Assign(id, in_pObject);
        break;
    case IZObject::ShortId_NameShared:
    {
        ObjectSet& set = m_sharedNames[id];
        if (!set.empty() && !NamesEqualAsciiNoCase((*set.begin())->GetName(), in_pObject->GetName()))
            break;
        set.insert(in_pObject);
        break;
    }
    default: break;
    }
}

void ObjectRegistry::Unregister(IZObject* in_pObject, IZObject* in_pParent)
{
    const GUID& guid = in_pObject->GetGuid();
    IZObject* const* ppHolder = m_byGuid.Find(guid);
    if (!ppHolder || *ppHolder != in_pObject)
        return;
    m_byGuid.Erase(guid);
    const auto itType = m_byType.find(in_pObject->GetType());
    if (itType != m_byType.end())
        itType->second.erase(in_pObject);

    const IZObject::ShortIdMode mode = in_pObject->GetShortIdMode();
    const std::uint32_t id = in_pObject->GetShortId(false);
    if (mode != IZObject::ShortId_None && id != 0)
    {
        // Only entries that name this object go: after a clash the id may belong to another.
        switch (mode)
        {
        case IZObject::ShortId_Generated: EraseIfNames(m_generatedIds, id, in_pObject); break;
        case IZObject::ShortId_NameInType:
        {
            const auto itNs = m_byTypeNamespace.find(in_pObject->GetBaseType());
            if (itNs != m_byTypeNamespace.end())
                EraseIfNames(itNs->second, id, in_pObject);
            m_byParent.Erase(in_pObject);
            break;
        }
        case IZObject::ShortId_NameInParent:
            if (in_pParent)
            {
                if (IdMap* pSiblings = m_byParent.Find(in_pParent))
                {
                    EraseIfNames(*pSiblings, id, in_pObject);
                    if (pSiblings->empty())
                        m_byParent.Erase(in_pParent);
                }
            }
            break;
        case IZObject::ShortId_NameShared:
        {
            const auto itSet = m_sharedNames.find(id);
            if (itSet != m_sharedNames.end())
            {
                itSet->second.erase(in_pObject);
                if (itSet->second.empty())
                    m_sharedNames.erase(itSet);
            }
            break;
        }
        default: break;
        }
    }
    // A parent's map of children ids goes with the parent whatever its scope.
    m_byParent.Erase(in_pObject);
    in_pObject->Release();
}

void ObjectRegistry::Clear()
{
    m_byType.clear();
    m_generatedIds.Clear();
    m_sharedNames.clear();
    m_byTypeNamespace.clear();
    m_byParent.Clear();
    std::vector<IZObject*> objects;
    objects.reserve(m_byGuid.size());
    for (const auto entry : m_byGuid)
        objects.push_back(entry.second);
    m_byGuid.Clear();
    for (IZObject* pObject : objects)
        pObject->Release();
}

bool ObjectRegistry::CollectObjectsOfType(std::vector<IZObject*>& io_objects, bool in_bClearFirst, ZObjectType in_type,
                                          bool in_bIncludeTemporary, bool in_bAddRef, const Filter& in_filter) const
{
    if (in_bClearFirst)
    {
        for (IZObject* pObject : io_objects)
            if (pObject)
                pObject->Release();
        io_objects.clear();
    }
    const auto itType = m_byType.find(in_type);
    if (itType != m_byType.end())
    {
        for (IZObject* pObject : itType->second)
        {
            if (pObject->IsDeleted() || (pObject->IsTemporary() && !in_bIncludeTemporary))
                continue;
            if (in_filter && !in_filter(pObject))
                continue;
            if (in_bAddRef)
                pObject->AddRef();
            io_objects.push_back(pObject);
        }
    }
    return !io_objects.empty();
}

void ObjectRegistry::ForEachInGUIDOrder(const std::function<void(IZObject*)>& in_fn) const
{
    std::vector<std::pair<GUID, IZObject*>> ordered;
    ordered.reserve(m_byGuid.size());
    for (const auto entry : m_byGuid)
        ordered.emplace_back(entry.first, entry.second);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& in_l, const auto& in_r) { return GuidLess()(in_l.first, in_r.first); });
    for (const auto& entry : ordered)
        in_fn(entry.second);
}

void ObjectRegistry::ResetShortIDIndexes()
{
    std::vector<ZObjectType> namespaces;
    for (auto& entry : m_byTypeNamespace)
    {
        entry.second.Clear();
        namespaces.push_back(entry.first);
    }
    for (ZObjectType type : namespaces)
    {
        std::vector<ZObjectType> types{type};
        // Types that share the namespace of another type.
        if (type == ZObjectType_Bus)
            types.push_back(ZObjectType_AuxBus);
        if (type == ZObjectType_GameParameter)
            types.push_back(ZObjectType_MidiParameter);
        for (ZObjectType member : types)
        {
            const auto itType = m_byType.find(member);
            if (itType == m_byType.end())
                continue;
            const std::vector<IZObject*> objects(itType->second.begin(), itType->second.end());
            for (IZObject* pObject : objects)
                pObject->UpdateShortId(true);
        }
    }

    std::vector<IZObject*> parents;
    parents.reserve(m_byParent.size());
    for (const auto entry : m_byParent)
        parents.push_back(entry.first);
    for (IZObject* pParent : parents)
        m_byParent.Find(pParent)->Clear();
    for (IZObject* pParent : parents)
    {
        const std::vector<IZObject*> children = pParent->GetChildList();
        for (IZObject* pChild : children)
            pChild->UpdateShortId(true);
    }

    std::vector<IZObject*> shared;
    for (const auto& entry : m_sharedNames)
        shared.insert(shared.end(), entry.second.begin(), entry.second.end());
    m_sharedNames.clear();
    for (IZObject* pObject : shared)
        pObject->UpdateShortId(true);
}

void ObjectRegistry::UpdateTypeScopedShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId)
{
    IdMap& map = m_byTypeNamespace[in_pObject->GetBaseType()];
    if (in_oldId != 0)
        EraseIfNames(map, in_oldId, in_pObject);
    ClaimShortID(map, in_newId, in_pObject);
}

void ObjectRegistry::UpdateParentScopedShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId)
{
    IZObject* pParent = in_pObject->GetParent();
    if (!pParent)
        return;
    IdMap& map = m_byParent[pParent];
    if (in_oldId != 0)
        EraseIfNames(map, in_oldId, in_pObject);
    ClaimShortID(map, in_newId, in_pObject);
}

void ObjectRegistry::UpdateNameSharedShortID(IZObject* in_pObject, std::uint32_t in_oldId, std::uint32_t in_newId)
{
    if (in_oldId != 0)
    {
        const auto itOld = m_sharedNames.find(in_oldId);
        if (itOld != m_sharedNames.end())
        {
            itOld->second.erase(in_pObject);
            if (itOld->second.empty())
                m_sharedNames.erase(itOld);
        }
    }
    ObjectSet& set = m_sharedNames[in_newId];
    if (!set.empty())
    {
        IZObject* pFirst = *set.begin();
        if (pFirst != in_pObject && !NamesEqualAsciiNoCase(pFirst->GetName(), in_pObject->GetName()))
            ReportShortIDClash(in_pObject, pFirst);
    }
    set.insert(in_pObject);
}

void ObjectRegistry::MoveParentScopedShortID(IZObject* in_pObject, IZObject* in_pOldParent, IZObject* in_pNewParent)
{
    const std::uint32_t id = in_pObject->GetShortId(false);
    if (id == 0)
        return;
    if (in_pOldParent)
    {
        if (IdMap* pOldSiblings = m_byParent.Find(in_pOldParent))
            EraseIfNames(*pOldSiblings, id, in_pObject);
    }
    if (in_pNewParent)
        ClaimShortID(m_byParent[in_pNewParent], id, in_pObject);
}

void ObjectRegistry::ClaimShortID(IdMap& io_map, std::uint32_t in_id, IZObject* in_pObject)
{
    // The id changes hands before the clash is told: the telling may show a message, and the map
    // may move once anything else has run.
    IZObject* const pFormer = io_map.Assign(in_id, in_pObject);
    if (pFormer && pFormer != in_pObject)
        ReportShortIDClash(in_pObject, pFormer);
}

void ObjectRegistry::ReportShortIDClash(IZObject* in_pObject, IZObject* in_pOther)
{
    if (!in_pObject || !in_pOther)
        return;
    const CStdStr<wchar_t>& name = in_pObject->GetName();
    const CStdStr<wchar_t>& otherName = in_pOther->GetName();
    if (NamesEqualNoCase(name, otherName))
    {
        if (!(in_pObject->GetStateFlags() & IPropertySet::State_Loading))
            RequestTransportReset();
        return;
    }
    if (ComputeShortIDFromName(name) != ComputeShortIDFromName(otherName))
    {
        RequestTransportReset();
        return;
    }
    if (IsConsoleMode())
        return;
    std::wstring text = L"The short ID generated by Zorrin for objects named \"";
    text.append(name.c_str(), name.size());
    text += L"\" and \"";
    text.append(otherName.c_str(), otherName.size());
    text += L"\" is the same. To avoid any playback problems, please rename one of the objects.";
    UiHostCalls::ShowMessage(CStdStr<wchar_t>(text.c_str()), L"Zorrin");
}

IZObject* ObjectRegistry::FindByGUID(const GUID& in_guid) const
{
    IZObject* const* ppObject = m_byGuid.Find(in_guid);
    return ppObject ? *ppObject : nullptr;
}

IZObject* ObjectRegistry::FindByGeneratedID(std::uint32_t in_id) const
{
    IZObject* const* ppObject = m_generatedIds.Find(in_id);
    return ppObject ? *ppObject : nullptr;
}

IZObject* ObjectRegistry::FindInTypeNamespace(ZObjectType in_type, std::uint32_t in_id) const
{
    const auto itNs = m_byTypeNamespace.find(in_type);
    if (itNs == m_byTypeNamespace.end())
        return nullptr;
    IZObject* const* ppObject = itNs->second.Find(in_id);
    return ppObject ? *ppObject : nullptr;
}

IZObject* ObjectRegistry::FindInParent(IZObject* in_pParent, std::uint32_t in_id) const
{
    const IdMap* pChildren = m_byParent.Find(in_pParent);
    if (!pChildren)
        return nullptr;
    IZObject* const* ppObject = pChildren->Find(in_id);
    return ppObject ? *ppObject : nullptr;
}

CStdStr<wchar_t> ObjectRegistry::GetSharedName(std::uint32_t in_id) const
{
    const auto it = m_sharedNames.find(in_id);
    if (it == m_sharedNames.end() || it->second.empty())
        return CStdStr<wchar_t>();
    return (*it->second.begin())->GetName();
}

const ObjectRegistry::ObjectSet* ObjectRegistry::GetTypeSet(ZObjectType in_type) const
{
    const auto it = m_byType.find(in_type);
    return it == m_byType.end() ? nullptr : &it->second;
}
