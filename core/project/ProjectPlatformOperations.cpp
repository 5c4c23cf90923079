// Adding, renaming and removing the project's platforms, and copying every setting of one
// platform to another, keeping the platform-named folders of the project consistent.
#include <array>
#include <locale>

#include "base/data/Variant.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/conversion/IZConversionSettings.h"
#include "core/project/IZPlatform.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankDefaultSettings.h"
#include "core/project/SoundBankSettingsPersistence.h"
#include "core/repository/IDataManager.h"

namespace
{
struct PlatformPathProperty
{
    const char* name;
    bool bOutput; // has a default folder per platform
};

constexpr std::array<PlatformPathProperty, 3> kPlatformPathProperties{{
    {"ExternalSourcesInputPath", false},
    {"ExternalSourcesOutputPath", true},
    {"SoundBankPaths", true},
}};

bool IsPathSeparatorAt(const CStdStr<wchar_t>& in_text, std::size_t in_index)
{
    return in_text[in_index] == L'\\' || in_text[in_index] == L'/';
}

// Replaces each occurrence of the old name that is a whole path component (letter case
// ignored) by the new name; whether any was.
bool ReplaceWholePathComponent(CStdStr<wchar_t>& io_path, const CStdStr<wchar_t>& in_old,
                               const CStdStr<wchar_t>& in_new)
{
    if (in_old.empty())
        return false;
    const std::locale locale;
    CStdStr<wchar_t> lowerOld = in_old;
    lowerOld.ToLower(locale);
    bool bReplaced = false;
    std::size_t from = 0;
    for (;;)
    {
        CStdStr<wchar_t> lowerPath = io_path;
        lowerPath.ToLower(locale);
        const std::size_t at = lowerPath.find(lowerOld, from);
        if (at == CStdStr<wchar_t>::npos)
            return bReplaced;
        const std::size_t end = at + in_old.size();
        const bool bWhole = (at == 0 || IsPathSeparatorAt(io_path, at - 1)) &&
                            (end == io_path.size() || IsPathSeparatorAt(io_path, end));
        if (bWhole)
        {
            io_path.replace(at, in_old.size(), in_new);
            from = at + in_new.size();
            bReplaced = true;
        }
        else
            from = at + 1;
    }
}
} // namespace

void ProjectManager::ReplacePlatformNameInPaths(IPropertySet* in_pObject, const GUID& in_platform,
                                                const CStdStr<wchar_t>& in_oldName,
                                                const CStdStr<wchar_t>& in_newName, bool in_bRename)
{
    if (!in_pObject)
        return;
    for (const PlatformPathProperty& property : kPlatformPathProperties)
    {
        const PropertyDescriptor key(in_platform, ROString(property.name));
        za::Variant value;
        CStdStr<wchar_t> path;
        if (in_pObject->GetValue(key, value) && value.m_vt == za::VT_BSTR)
            path = value.Text();
        const bool bReplaced = ReplaceWholePathComponent(path, in_oldName, in_newName);
        if (!bReplaced && !in_bRename && property.bOutput)
            SoundBankDefaultSettings::GetDefaultPlatformOutputDirectory(in_newName, path);
        in_pObject->SetValue(key, za::Variant(path.c_str()));
    }
}

GUID ProjectManager::AddPlatform(const Platforms::BasePlatformID& in_base, const CStdStr<wchar_t>& in_name)
{
    IZProject* pProject = GetProject();
    if (!pProject)
        return GUID{};
    const GUID platform = pProject->AddPlatform(in_name, Platforms::FindInfo(in_base), GUID{});
    if (platform == GUID{})
        return platform;
    if (IDataManager* pData = IDataManager::Get())
    {
        std::vector<CSmartPtr<IZObject>> conversions;
        pData->ForEachObjectOfType(ZObjectType_Conversion,
                                   [&conversions](IZObject* in_pObject) { conversions.emplace_back(in_pObject); });
        for (const CSmartPtr<IZObject>& conversion : conversions)
            if (auto* pSettings = dynamic_cast<IZConversionSettings*>(conversion.Get()))
                pSettings->ValidatePlatformSettings(false);
    }
    SoundBankSettingsPersistence::EnsureHasDefaultSoundBankSettings(false, m_project.Get());
    return platform;
}

void ProjectManager::RenamePlatform(const GUID& in_platform, const CStdStr<wchar_t>& in_name)
{
    IZProject* pProject = GetProject();
    const TypedZObjectSmartPtr<IZPlatform> platform = Platforms::GetPlatform(in_platform);
    if (!pProject || !platform)
        return;
    ReplacePlatformNameInPaths(m_project.Get(), in_platform, platform->GetName(), in_name, true);
    platform->SetName(in_name);
    pProject->MarkModified();
}

void ProjectManager::RemovePlatform(const GUID& in_platform)
{
    if (IZProject* pProject = GetProject())
        pProject->RemovePlatform(in_platform);
}

void ProjectManager::CopySettingsBetweenPlatforms(const GUID& in_source, const CStdStr<wchar_t>& /*in_sourceName*/,
                                                  const GUID& in_destination,
                                                  const CStdStr<wchar_t>& /*in_destinationName*/,
                                                  const CopySettingsProgress* in_pProgress)
{
    IDataManager* pData = IDataManager::Get();
    const CStdStr<wchar_t> sourceName = Platforms::GetPlatformName(in_source);
    const CStdStr<wchar_t> destinationName = Platforms::GetPlatformName(in_destination);
    for (std::int32_t type = 1; type <= kZObjectTypeLast; ++type)
    {
        std::vector<IZObject*> objects;
        if (pData)
            pData->GetObjects(objects, false, static_cast<ZObjectType>(type), false, true, {});
        if (in_pProgress)
            in_pProgress->typeStarted(static_cast<std::uint32_t>(type), objects.size());
        std::size_t done = 0;
        for (IZObject* pObject : objects)
        {
            pObject->CopyPlatformSettings(in_source, in_destination);
            if (type == ZObjectType_Project || type == ZObjectType_UserProjectSettings)
                ReplacePlatformNameInPaths(pObject, in_destination, sourceName, destinationName, false);
            if (in_pProgress)
                in_pProgress->objectCopied(++done);
            pObject->Release();
        }
        if (in_pProgress)
            in_pProgress->typeFinished();
    }
}
