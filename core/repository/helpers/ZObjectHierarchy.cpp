#include "core/repository/helpers/ZObjectHierarchy.h"

#include <algorithm>
#include <string_view>

#include <fmt/xchar.h>

#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/IProjectManager.h"
#include "core/repository/helpers/StringCompareNatural.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/services/globals/TopWorkUnits.h"

namespace
{
bool SameChildName(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    return za::EqualsNoAsciiCase(std::wstring_view(in_a.c_str(), in_a.size()),
                                 std::wstring_view(in_b.c_str(), in_b.size()));
}

CSmartPtr<IZObject> Lookup(const GUID& in_guid)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pRepository = IDataManager::Get())
        object.Attach(pRepository->GetObject(in_guid));
    return object;
}

// The object that stands in for the parent of a parentless object in its path: its owner.
IZObject* PathOwner(const IZObject* in_pObject)
{
    switch (in_pObject->GetType())
    {
    case ZObjectType_Effect:
    case ZObjectType_ObjectSettingAssoc:
    case ZObjectType_Position:
    case ZObjectType_Curve:
    case ZObjectType_Attenuation:
    case ZObjectType_Panner:
    case ZObjectType_Conversion:
    case ZObjectType_RTPC:
    case ZObjectType_MusicTrackSequence:
    case ZObjectType_MusicCue:
    case ZObjectType_MusicClip:
    case ZObjectType_MusicClipMidi:
    case ZObjectType_MusicEventCue:
        return in_pObject->GetOwner();
    case ZObjectType_Modifier:
    {
        // A modifier names its owner by GUID and stands for it.
        IZObject* pOwner = const_cast<IZObject*>(in_pObject)->GetEffectiveObject();
        return pOwner == in_pObject ? nullptr : pOwner;
    }
    default:
        return nullptr;
    }
}

CStdStr<wchar_t> FormatOne(const wchar_t* in_pszFormat, const CStdStr<wchar_t>& in_arg)
{
    const CStdStr<wchar_t> format = StringHelp::Localize(in_pszFormat);
    try
    {
        return fmt::format(fmt::runtime(std::wstring_view(format.c_str(), format.size())),
                           std::wstring_view(in_arg.c_str(), in_arg.size()));
    }
    catch (const fmt::format_error&)
    {
        return format;
    }
}

CStdStr<wchar_t> PathComponent(const IZObject* in_pObject)
{
    const CStdStr<wchar_t>& name = in_pObject->GetName();
    if (!name.empty())
        return name;
    const CStdStr<wchar_t> autoName = in_pObject->GetNameQualifier();
    if (!autoName.empty())
        return CStdStr<wchar_t>(L"[") + autoName + L"]";
    return FormatOne(L"<Unnamed {0}>", ZObjectHelpers::GetObjectTypeName(in_pObject->GetType(), false));
}

void CollectDescendants(const IZObject* in_pObject, ZObjectType in_type, std::vector<IZObject*>& io_list)
{
    for (IZObject* pChild : in_pObject->GetChildList())
    {
        if (in_type == ZObjectType_None || pChild->GetType() == in_type)
            io_list.push_back(pChild);
        CollectDescendants(pChild, in_type, io_list);
    }
}

void FillChain(const IZObject* in_pObject, std::vector<const IZObject*>& io_chain)
{
    io_chain.clear();
    for (const IZObject* p = in_pObject; p; p = p->GetParent())
        io_chain.push_back(p);
}
} // namespace

bool ZObjectHelpers::IsAnAncestor(const IZObject* in_pObject, const IZObject* in_pAncestor)
{
    if (!in_pObject || !in_pAncestor || in_pObject == in_pAncestor)
        return false;
    for (const IZObject* p = in_pObject->GetParent(); p; p = p->GetParent())
        if (p == in_pAncestor)
            return true;
    return false;
}

bool ZObjectHelpers::IsADescendent(const IZObject* in_pObject, const IZObject* in_pDescendant)
{
    if (!in_pObject || !in_pDescendant)
        return false;
    for (const IZObject* p = in_pDescendant->GetParent(); p; p = p->GetParent())
        if (p == in_pObject)
            return true;
    return false;
}

bool ZObjectHelpers::IsAnAncestor(const GUID& in_object, const GUID& in_ancestor)
{
    const CSmartPtr<IZObject> object = Lookup(in_object);
    const CSmartPtr<IZObject> ancestor = Lookup(in_ancestor);
    return object && ancestor && IsAnAncestor(object.Get(), ancestor.Get());
}

bool ZObjectHelpers::IsADescendent(const GUID& in_object, const GUID& in_descendant)
{
    return IsAnAncestor(in_descendant, in_object);
}

IZObject* ZObjectHelpers::GetFirstParentOfType(const IZObject* in_pObject, ZObjectType in_type)
{
    for (IZObject* p = in_pObject ? in_pObject->GetParent() : nullptr; p; p = p->GetParent())
        if (p->GetType() == in_type)
            return p;
    return nullptr;
}

void ZObjectHelpers::GetSmartChildrenList(const IZObject* in_pObject, std::vector<ZObjectSmartPtr>& out_children)
{
    out_children.clear();
    if (in_pObject)
        in_pObject->GetChildren(out_children);
}

void ZObjectHelpers::GetRecursiveChildrenList(const IZObject* in_pObject, std::vector<ZObjectSmartPtr>& io_list,
                                              ZObjectType in_type)
{
    if (!in_pObject)
        return;
    std::vector<IZObject*> found;
    CollectDescendants(in_pObject, in_type, found);
    io_list.insert(io_list.end(), found.begin(), found.end());
}

void ZObjectHelpers::GetDescendantsOfType(const IZObject* in_pObject, ZObjectType in_type,
                                          std::vector<IZObject*>& io_list)
{
    if (in_pObject)
        CollectDescendants(in_pObject, in_type, io_list);
}

void ZObjectHelpers::RemoveAllChildObjectsFromList(std::vector<IZObject*>& io_list)
{
    std::sort(io_list.begin(), io_list.end(), ZObjectHierarchicalLess);
    const IZObject* pKept = nullptr;
    std::size_t out = 0;
    for (std::size_t in = 0; in < io_list.size(); ++in)
    {
        IZObject* pEntry = io_list[in];
        if (pEntry && pKept && IsAnAncestor(pEntry, pKept))
            continue;
        pKept = pEntry;
        io_list[out++] = pEntry;
    }
    io_list.resize(out);
}

bool ZObjectHelpers::ZObjectHierarchicalLess(const IZObject* in_pA, const IZObject* in_pB)
{
    // Reused between calls so that a sort allocates only while the chains grow.
    static std::vector<const IZObject*> s_chainA;
    static std::vector<const IZObject*> s_chainB;
    FillChain(in_pA, s_chainA);
    FillChain(in_pB, s_chainB);
    auto itA = s_chainA.rbegin();
    auto itB = s_chainB.rbegin();
    for (; itA != s_chainA.rend() && itB != s_chainB.rend(); ++itA, ++itB)
        if (*itA != *itB)
            return std::less<const IZObject*>()(*itA, *itB);
    return itA == s_chainA.rend() && itB != s_chainB.rend();
}

bool ZObjectHelpers::ZObjectNameComp(const IZObject* in_pA, const IZObject* in_pB)
{
    if (!in_pA || !in_pB)
        return std::less<const IZObject*>()(in_pA, in_pB);
    return StringCompareNatural(in_pA->GetName(), in_pB->GetName()) < 0;
}

bool ZObjectHelpers::ZObjectNameTypeComp(const IZObject* in_pA, const IZObject* in_pB)
{
    if (!in_pA || !in_pB)
        return std::less<const IZObject*>()(in_pA, in_pB);
    if (in_pA->GetType() != in_pB->GetType())
        return in_pA->GetType() < in_pB->GetType();
    return ZObjectNameComp(in_pA, in_pB);
}

void ZObjectHelpers::SortZObjectsList(std::vector<IZObject*>& io_list)
{
    std::sort(io_list.begin(), io_list.end(), ZObjectNameComp);
}

void ZObjectHelpers::SortSmartZObjectsList(std::vector<ZObjectSmartPtr>& io_list)
{
    std::sort(io_list.begin(), io_list.end(),
              [](const ZObjectSmartPtr& in_a, const ZObjectSmartPtr& in_b)
              { return ZObjectNameComp(in_a.Get(), in_b.Get()); });
}

void ZObjectHelpers::GetRelativeObjectPath(const IZObject* in_pObject, const IZObject* in_pBase,
                                           za::InternalPath& out_path, bool in_bSkipRoot)
{
    out_path = za::InternalPath();
    if (!in_pObject || in_pObject == in_pBase)
        return;
    const ZObjectType type = in_pObject->GetType();
    const IZObject* pParent = in_pObject->GetParent();
    if (!pParent)
        pParent = PathOwner(in_pObject);
    if (!pParent)
    {
        if (in_bSkipRoot && type != ZObjectType_Bus)
            return;
    }
    else if (pParent != in_pBase)
    {
        GetRelativeObjectPath(pParent, in_pBase, out_path, in_bSkipRoot);
    }
    const CStdStr<wchar_t> component = PathComponent(in_pObject);
    if (pParent || type == ZObjectType_WorkUnit)
        out_path.Append(component, !(in_pBase && pParent == in_pBase));
    else
        out_path = za::InternalPath(component);
}

void ZObjectHelpers::GetObjectPath(const IZObject* in_pObject, za::InternalPath& out_path, bool in_bSkipRoot)
{
    GetRelativeObjectPath(in_pObject, nullptr, out_path, in_bSkipRoot);
}

void ZObjectHelpers::GetObjectPath(const GUID& in_guid, za::InternalPath& io_path, bool in_bSkipRoot)
{
    const CSmartPtr<IZObject> object = Lookup(in_guid);
    if (object)
        GetObjectPath(object.Get(), io_path, in_bSkipRoot);
}

IZObject* ZObjectHelpers::GetObjectFromPath(const za::InternalPath& in_path)
{
    const CStdStr<wchar_t>& text = in_path.GetFullPath();
    std::vector<CStdStr<wchar_t>> components;
    std::size_t start = 0;
    for (std::size_t u = 0; u <= text.size(); ++u)
    {
        if (u == text.size() || text[u] == L'\\')
        {
            components.emplace_back(text.substr(start, u - start));
            start = u + 1;
        }
    }
    if (text.empty())
        components.clear();
    if (!components.empty() && components.front().empty())
        components.erase(components.begin());
    if (components.empty() || !IProjectManager::m_pInstance)
        return nullptr;

    const auto& categories = ZObjectCategories::GetActiveCategories();
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [&](ZObjectCategories::Category in_c)
                                    { return SameChildName(TopWorkUnits::GetTopWorkUnitName(in_c), components.front()); });
    if (found == categories.end())
        return nullptr;
    CSmartPtr<IZObject> current;
    if (!IProjectManager::m_pInstance->GetTopWorkUnit(*found, current) || !current)
        return nullptr;
    for (std::size_t u = 1; u < components.size(); ++u)
    {
        current = FindChildByName(current.Get(), components[u]);
        if (!current)
            return nullptr;
    }
    // Borrowed: the repository keeps registered objects alive.
    return current.Get();
}

ZObjectSmartPtr ZObjectHelpers::FindChildByName(const IZObject* in_pParent, const CStdStr<wchar_t>& in_name)
{
    return FindChildByNameAndLanguage(in_pParent, in_name, 0);
}

ZObjectSmartPtr ZObjectHelpers::FindChildByNameAndLanguage(const IZObject* in_pParent, const CStdStr<wchar_t>& in_name,
                                                           std::uint32_t in_languageId)
{
    if (!in_pParent)
        return {};
    for (IZObject* pChild : in_pParent->GetChildList())
    {
        if (in_languageId != 0 && GetLanguage(pChild) != in_languageId)
            continue;
        if (SameChildName(pChild->GetName(), in_name))
            return ZObjectSmartPtr(pChild);
    }
    return {};
}

IZObject* ZObjectHelpers::BuildNameChain(const IZObject* in_pObject, CStdStr<wchar_t>& io_text)
{
    if (!in_pObject)
        return nullptr;
    std::vector<const IZObject*> chain{in_pObject};
    const IZObject* pLast = in_pObject;
    for (;;)
    {
        const IZObject* pOwner = pLast->GetNamingOwner();
        if (!pOwner)
        {
            pLast = nullptr;
            break;
        }
        // An owner met again (a cycle of owners) ends the chain as an object owning itself does.
        if (std::find(chain.begin(), chain.end(), pOwner) != chain.end())
            break;
        chain.push_back(pOwner);
        pLast = pOwner;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        const CStdStr<wchar_t>& name = (*it)->GetName();
        if (name.empty())
            continue;
        if (!io_text.empty())
            io_text += L"/";
        io_text += name;
    }
    const CStdStr<wchar_t> autoName = in_pObject->GetNameQualifier();
    if (!autoName.empty())
        io_text += L" [" + autoName + L"]";
    return const_cast<IZObject*>(pLast);
}
