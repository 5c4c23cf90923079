#include "core/repository/helpers/ZObjectAssociatedFiles.h"

#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/media/IZSound.h"
#include "core/project/IProjectManager.h"
#include "core/project/WorkUnitHelpers.h"

namespace
{
const std::uint32_t kGranularSynthClassId = 0xB70002u;

template <class F>
bool FromManagedFile(const IZObject* in_pObject, const GUID& in_platform, std::uint32_t in_language,
                     CStdStr<wchar_t>& out_path, F in_path)
{
    const IManagedFile* pFile = ZObjectHelpers::GetManagedFile(in_pObject, in_platform, in_language);
    // No file: the caller's text is not this object's file.
    if (!pFile)
        return false;
    out_path = in_path(*pFile);
    return !out_path.empty();
}
} // namespace

bool ZObjectHelpers::GetAssociatedWorkUnitFile(const IZObject* in_pObject, CStdStr<wchar_t>& out_path)
{
    return WorkUnitHelpers::GetWorkUnitFilePath(in_pObject, out_path, false);
}

IManagedFile* ZObjectHelpers::GetManagedFile(const IZObject* in_pObject, const GUID& in_platform,
                                             std::uint32_t in_language)
{
    if (!in_pObject)
        return nullptr;
    if (auto* pFile = dynamic_cast<IManagedFile*>(const_cast<IZObject*>(in_pObject)))
        return pFile;
    if (in_pObject->GetType() != ZObjectType_Sound)
        return nullptr;
    const auto* pSound = dynamic_cast<const IZSound*>(in_pObject);
    if (!pSound)
        return nullptr;
    const CSmartPtr<IZObject> source =
        pSound->GetActiveSource(pSound->IsVoice() ? in_language : kSoundEffectsLanguage, in_platform);
    // Borrowed: the sound keeps its sources.
    return dynamic_cast<IManagedFile*>(source.Get());
}

bool ZObjectHelpers::GetAssociatedWavFile(const IZObject* in_pObject, const GUID& in_platform,
                                          std::uint32_t in_language, CStdStr<wchar_t>& out_path)
{
    return FromManagedFile(in_pObject, in_platform, in_language, out_path,
                           [](const IManagedFile& in_file) { return in_file.GetOriginalFilePath(); });
}

bool ZObjectHelpers::GetAssociatedZemFile(const IZObject* in_pObject, const GUID& in_platform,
                                          std::uint32_t in_language, CStdStr<wchar_t>& out_path)
{
    return FromManagedFile(in_pObject, in_platform, in_language, out_path, [&](const IManagedFile& in_file)
                           { return in_file.GetConvertedFilePath(in_platform, 0, 0); });
}

bool ZObjectHelpers::GetAssociatedWavFile(const IZObject* in_pObject, CStdStr<wchar_t>& out_path)
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    const GUID platform = pProjects ? pProjects->CurrentPlatformGUID() : GUID{};
    const std::uint32_t language = pProjects ? pProjects->CurrentLanguageID() : 0;
    return GetAssociatedWavFile(in_pObject, platform, language, out_path);
}

bool ZObjectHelpers::IsGranularSynthSource(const IZObject* in_pObject)
{
    if (!in_pObject || in_pObject->GetType() != ZObjectType_AudioFileSource)
        return false;
    const IZObject* pParent = in_pObject->GetParent();
    return pParent && pParent->GetType() == ZObjectType_SourcePlugin && pParent->GetClassId() == kGranularSynthClassId;
}
