#include "core/project/WorkUnitHelpers.h"

#include <string_view>

#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/IProjectManager.h"
#include "core/services/globals/TopWorkUnits.h"

using ZObjectCategories::Category;

namespace
{
std::wstring_view TextView(const CStdStr<wchar_t>& in_text)
{
    return std::wstring_view(in_text.c_str(), in_text.size());
}

bool SameWorkUnitName(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right)
{
    return za::EqualsNoAsciiCase(TextView(in_left), TextView(in_right));
}

const IZWorkUnit* AsWorkUnit(const IZObject* in_pObject)
{
    return in_pObject && in_pObject->GetType() == ZObjectType_WorkUnit ? dynamic_cast<const IZWorkUnit*>(in_pObject)
                                                                       : nullptr;
}

bool IsPhysicalFolder(const IZObject* in_pObject)
{
    const IZWorkUnit* pWorkUnit = AsWorkUnit(in_pObject);
    return pWorkUnit && pWorkUnit->IsPhysicalFolder();
}

IZObject* ParentOrOwner(const IZObject* in_pObject)
{
    CSmartPtr<IZObject> up;
    in_pObject->GetParentOrOwner(up);
    // Borrowed: a parent or owner outlives the objects it holds.
    return up.Get();
}

// A name that can be one element of a path and cannot leave the folder it is put in.
bool IsSafePathElement(const CStdStr<wchar_t>& in_name)
{
    if (in_name.empty() || in_name == L"." || in_name == L"..")
        return false;
    for (wchar_t ch : in_name)
        if (ch < 0x20 || ch == 0x7F || ch == L'\\' || ch == L'/' || ch == L':')
            return false;
    return za::Path(in_name).IsLegal();
}

// The back-slash separated tokens of a path, leading and repeated separators skipped.
std::vector<CStdStr<wchar_t>> Tokens(const CStdStr<wchar_t>& in_text)
{
    std::vector<CStdStr<wchar_t>> tokens;
    std::size_t start = 0;
    while (start < in_text.size())
    {
        const std::size_t end = std::min(in_text.find(L'\\', start), in_text.size());
        if (end > start)
            tokens.push_back(in_text.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

CSmartPtr<IZObject> TopWorkUnitOfFirstToken(const std::vector<CStdStr<wchar_t>>& in_tokens)
{
    CSmartPtr<IZObject> top;
    if (in_tokens.empty())
        return top;
    for (Category category : ZObjectCategories::GetActiveCategories())
    {
        if (!SameWorkUnitName(TopWorkUnits::GetTopWorkUnitName(category), in_tokens.front()))
            continue;
        if (IProjectManager* pProjects = IProjectManager::m_pInstance)
            pProjects->GetTopWorkUnit(category, top);
        return top;
    }
    return top;
}

CStdStr<wchar_t> Canonical(const CStdStr<wchar_t>& in_path)
{
    za::Path path(in_path);
    path.Canonicalize();
    return path.GetFullPath();
}
} // namespace

Category WorkUnitHelpers::StringToCategory(const CStdStr<wchar_t>& in_docSection)
{
    return TopWorkUnits::StringToCategory(in_docSection);
}

Category WorkUnitHelpers::TopWorkUnitNameToCategory(const CStdStr<wchar_t>& in_name)
{
    return TopWorkUnits::TopWorkUnitNameToCategory(in_name);
}

CStdStr<wchar_t> WorkUnitHelpers::GetTopWorkUnitName(Category in_category)
{
    return TopWorkUnits::GetTopWorkUnitName(in_category);
}

CStdStr<wchar_t> WorkUnitHelpers::WorkUnitTypeToDocSection(Category in_category)
{
    return TopWorkUnits::WorkUnitTypeToDocSection(in_category);
}

GUID WorkUnitHelpers::GetTopWorkUnitID(Category in_category)
{
    return TopWorkUnits::GetTopWorkUnitID(in_category);
}

CStdStr<wchar_t> WorkUnitHelpers::GetDefaultWorkUnitName()
{
    return L"Default Work Unit";
}

bool WorkUnitHelpers::CategoryHasInclusion(Category in_category)
{
    switch (in_category)
    {
    case ZObjectCategories::ActorMixerHierarchy:
    case ZObjectCategories::Effects:
    case ZObjectCategories::InteractiveMusicHierarchy:
    case ZObjectCategories::AudioDevices:
        return true;
    default:
        return false;
    }
}

bool WorkUnitHelpers::AddContainerChildTypes(Category in_category, std::set<ZObjectType>& io_types)
{
    switch (in_category)
    {
    case ZObjectCategories::MasterMixerHierarchy:
        io_types.insert(ZObjectType_Bus);
        break;
    case ZObjectCategories::ActorMixerHierarchy:
        io_types.insert({ZObjectType_ActorMixer, ZObjectType_SwitchContainer, ZObjectType_RandomSequenceContainer,
                         ZObjectType_BlendContainer, ZObjectType_Sound});
        break;
    case ZObjectCategories::Events:
        io_types.insert(ZObjectType_Event);
        break;
    case ZObjectCategories::Switches:
        io_types.insert(ZObjectType_SwitchGroup);
        break;
    case ZObjectCategories::States:
        io_types.insert(ZObjectType_StateGroup);
        break;
    case ZObjectCategories::SoundBanks:
        io_types.insert(ZObjectType_SoundBank);
        break;
    case ZObjectCategories::Effects:
        io_types.insert(ZObjectType_Effect);
        break;
    case ZObjectCategories::PlaybenchSessions:
        io_types.insert(ZObjectType_PlaybenchSession);
        break;
    case ZObjectCategories::Queries:
        io_types.insert(ZObjectType_Query);
        break;
    case ZObjectCategories::InteractiveMusicHierarchy:
        io_types.insert({ZObjectType_MusicSwitchContainer, ZObjectType_MusicPlaylistContainer,
                         ZObjectType_MusicSegment});
        break;
    case ZObjectCategories::Triggers:
        io_types.insert(ZObjectType_Trigger);
        break;
    case ZObjectCategories::Attenuations:
        io_types.insert(ZObjectType_Attenuation);
        break;
    case ZObjectCategories::DynamicDialogue:
        io_types.insert(ZObjectType_DialogueEvent);
        break;
    case ZObjectCategories::MixingSessions:
        io_types.insert(ZObjectType_MixingSession);
        break;
    case ZObjectCategories::ConversionSettings:
        io_types.insert(ZObjectType_Conversion);
        break;
    case ZObjectCategories::Modulators:
        io_types.insert({ZObjectType_ModulatorLfo, ZObjectType_ModulatorEnvelope, ZObjectType_ModulatorTime});
        break;
    case ZObjectCategories::ControlSurfaceSessions:
        io_types.insert(ZObjectType_ControlSurfaceSession);
        break;
    case ZObjectCategories::AudioDevices:
        io_types.insert(ZObjectType_AudioDevice);
        break;
    case ZObjectCategories::VirtualAcoustics:
        io_types.insert(ZObjectType_AcousticTexture);
        break;
    default:
        return false;
    }
    io_types.insert({ZObjectType_WorkUnit, ZObjectType_Folder});
    return true;
}

bool WorkUnitHelpers::SupportsMultipleWorkUnits(Category in_category)
{
    return in_category >= ZObjectCategories::MasterMixerHierarchy &&
           in_category <= ZObjectCategories::VirtualAcoustics;
}

bool WorkUnitHelpers::GetWorkUnitFilePath(const IZObject* in_pObject, CStdStr<wchar_t>& out_path, bool in_bRelative)
{
    if (!in_pObject)
        return false;
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (in_pObject->GetType() == ZObjectType_Project)
    {
        if (!pProjects)
            return false;
        out_path = pProjects->GetProjectFilePath();
        return true;
    }
    const IZObject* pWorkUnit = GetParentWorkUnit(in_pObject);
    if (!pWorkUnit)
        return false;
    if (!IsSafePathElement(pWorkUnit->GetName()))
        return false;
    std::vector<CStdStr<wchar_t>> parts;
    parts.push_back(pWorkUnit->GetName());
    if (!IsPhysicalFolder(pWorkUnit))
        parts.back() += DVFileExtensions::DottedExt(DVFileExtensions::k_csWorkUnit);
    for (const IZObject* pUp = pWorkUnit->GetParent(); pUp; pUp = pUp->GetParent())
    {
        if (!IsPhysicalFolder(pUp))
            continue;
        if (!IsSafePathElement(pUp->GetName()))
            return false;
        parts.insert(parts.begin(), pUp->GetName());
    }
    CStdStr<wchar_t> text;
    if (!in_bRelative)
    {
        text = pProjects ? pProjects->GetProjectFolder() : CStdStr<wchar_t>();
        if (text.empty())
            return false;
    }
    for (const CStdStr<wchar_t>& part : parts)
    {
        if (!text.empty() && text.back() != L'\\' && text.back() != L'/')
            text += L'\\';
        text += part;
    }
    if (!in_bRelative && !IsPathInsideFolder(pProjects->GetProjectFolder(), text))
        return false;
    out_path = za::Path(text).GetFullPath();
    return true;
}

bool WorkUnitHelpers::IsSafePathName(const CStdStr<wchar_t>& in_name)
{
    return IsSafePathElement(in_name);
}

CStdStr<wchar_t> WorkUnitHelpers::GetWorkUnitFolder(Category in_category)
{
    CSmartPtr<IZObject> top;
    CStdStr<wchar_t> path;
    if (IProjectManager::m_pInstance && IProjectManager::m_pInstance->GetTopWorkUnit(in_category, top) && top)
        GetWorkUnitFilePath(top.Get(), path, false);
    return path;
}

bool WorkUnitHelpers::IsPathInsideFolder(const CStdStr<wchar_t>& in_folder, const CStdStr<wchar_t>& in_path)
{
    if (in_folder.empty() || in_path.empty())
        return false;
    CStdStr<wchar_t> folder = Canonical(in_folder);
    const CStdStr<wchar_t> path = Canonical(in_path);
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return path.size() > folder.size() && SameWorkUnitName(path.substr(0, folder.size()), folder);
}

IZObject* WorkUnitHelpers::GetParentWorkUnit(const IZObject* in_pObject)
{
    for (const IZObject* pObject = in_pObject; pObject; pObject = ParentOrOwner(pObject))
        if (pObject->GetType() == ZObjectType_WorkUnit)
            return const_cast<IZObject*>(pObject);
    return nullptr;
}

IZObject* WorkUnitHelpers::GetParentTopWorkUnit(const IZObject* in_pObject)
{
    for (const IZObject* pObject = in_pObject; pObject; pObject = ParentOrOwner(pObject))
        if (IsPhysicalFolder(pObject))
            return const_cast<IZObject*>(pObject);
    return nullptr;
}

IZObject* WorkUnitHelpers::GetRootWorkUnitFile(const IZObject* in_pObject)
{
    if (!in_pObject || IsPhysicalFolder(in_pObject))
        return nullptr;
    for (const IZObject* pObject = in_pObject; pObject; pObject = pObject->GetParent())
        if (IsPhysicalFolder(pObject->GetParent()))
            return const_cast<IZObject*>(pObject);
    return nullptr;
}

bool WorkUnitHelpers::IsRootWorkUnitFile(const IZObject* in_pObject)
{
    return in_pObject && IsPhysicalFolder(in_pObject->GetParent());
}

bool WorkUnitHelpers::IsVirtualContainer(const IZObject* in_pObject)
{
    if (!in_pObject)
        return false;
    switch (in_pObject->GetType())
    {
    case ZObjectType_Folder:
        return true;
    case ZObjectType_WorkUnit:
        return !IsPhysicalFolder(in_pObject->GetParent());
    default:
        return false;
    }
}

IZObject* WorkUnitHelpers::GetNonVirtualContainerParent(const IZObject* in_pObject)
{
    if (!in_pObject || IsPhysicalFolder(in_pObject) || IsPhysicalFolder(in_pObject->GetParent()))
        return nullptr;
    for (IZObject* pUp = ParentOrOwner(in_pObject); pUp; pUp = ParentOrOwner(pUp))
    {
        if (IsVirtualContainer(pUp))
            continue;
        return IsPhysicalFolder(pUp->GetParent()) ? nullptr : pUp;
    }
    return nullptr;
}

void WorkUnitHelpers::GetWorkUnitsUnder(IZObject* in_pObject, std::vector<IZObject*>& io_workUnits)
{
    if (!in_pObject)
        return;
    if (in_pObject->GetType() == ZObjectType_WorkUnit)
        io_workUnits.push_back(in_pObject);
    for (IZObject* pChild : in_pObject->GetChildList())
    {
        switch (pChild->GetType())
        {
        case ZObjectType_WorkUnit:
        case ZObjectType_Folder:
        case ZObjectType_ActorMixer:
        case ZObjectType_Bus:
            GetWorkUnitsUnder(pChild, io_workUnits);
            break;
        default:
            break;
        }
    }
}

GUID WorkUnitHelpers::GetTopWorkUnitFromPath(const za::InternalPath& in_path)
{
    const CSmartPtr<IZObject> top = TopWorkUnitOfFirstToken(Tokens(in_path.GetFullPath()));
    return top ? top->GetGuid() : GUID{};
}

GUID WorkUnitHelpers::GetWorkUnitFromPath(const za::InternalPath& in_path)
{
    const std::vector<CStdStr<wchar_t>> tokens = Tokens(in_path.GetFullPath());
    const CSmartPtr<IZObject> top = TopWorkUnitOfFirstToken(tokens);
    if (!top)
        return GUID{};
    if (tokens.size() < 2)
        return top->GetGuid();
    for (const IZObject* pChild : top->GetChildList())
        if (SameWorkUnitName(pChild->GetName(), tokens[1]))
            return pChild->GetGuid();
    return GUID{};
}

bool WorkUnitHelpers::IsPathRelative(const za::InternalPath& in_path)
{
    CStdStr<wchar_t> text = in_path.GetFullPath();
    if (!text.empty() && text.front() == L'\\')
        text.erase(0, 1);
    const CStdStr<wchar_t> first = text.substr(0, std::min(text.find(L'\\'), text.size()));
    return TopWorkUnits::TopWorkUnitNameToCategory(first) == ZObjectCategories::None;
}
