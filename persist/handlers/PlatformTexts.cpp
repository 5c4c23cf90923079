#include "persist/handlers/PlatformTexts.h"

#include <cstring>
#include <iterator>

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/project/ProjectPlatforms.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/project/IPersistLoadRecords.h"
#include "persist/handlers/PersistXmlHelpers.h"

namespace
{
// The project platform of that name. Platform names are short and plain: those are widened on
// the stack, as every value naming a platform asks for one.
GUID PlatformIdOfText(const char* in_szUtf8)
{
    wchar_t name[64];
    std::size_t i = 0;
    for (; i + 1 < std::size(name) && in_szUtf8[i] != '\0'; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(in_szUtf8[i]);
        if (c >= 0x80)
            break;
        name[i] = static_cast<wchar_t>(c);
    }
    if (in_szUtf8[i] != '\0')
        return Platforms::GetPlatformID(PersistXml::WideFromXml(in_szUtf8).c_str());
    name[i] = L'\0';
    return Platforms::GetPlatformID(name);
}
} // namespace

namespace PlatformTexts
{
GUID ParsePlatformText(const char* in_szUtf8, bool& out_bKnown)
{
    out_bKnown = true;
    if (in_szUtf8 == nullptr || *in_szUtf8 == '\0' || std::strcmp(in_szUtf8, "NotApplicable") == 0 ||
        std::strcmp(in_szUtf8, "Linked") == 0)
        return GUID{};
    const GUID platform = PlatformIdOfText(in_szUtf8);
    out_bKnown = !(platform == GUID{});
    return platform;
}

std::vector<GUID> ExpandReferencePlatformText(const char* in_szUtf8, bool& out_bKnown)
{
    out_bKnown = true;
    if (in_szUtf8 != nullptr && std::strcmp(in_szUtf8, "Linked") == 0)
        return {};
    const CStdStr<wchar_t> name = PersistXml::WideFromXml(in_szUtf8);
    std::vector<GUID> platforms = Platforms::GetPlatformsIDFromReferencePlatform(name.c_str());
    out_bKnown = !platforms.empty() || name.empty();
    return platforms;
}

void ReportUnknownPlatform(IZObject* in_pObject, const char* in_szUtf8)
{
    if (IProjectLoadLogger* pLogger = LoadLogEntries::Logger())
        pLogger->AddUnknownPlatform(PersistXml::WideFromXml(in_szUtf8));
    if (in_pObject)
        KernelSeam<IPersistLoadRecords>::Get().AddObjectWithPropOnUnknownPlatform(in_pObject->GetGuid());
}

void ReportBaseUsedForUnknownPlatform(IZObject* in_pObject, const char* in_szUtf8, const GUID& in_platform)
{
    if (IProjectLoadLogger* pLogger = LoadLogEntries::Logger())
        pLogger->AddBasePlatformUsedForUnknownPlatform(Platforms::GetPlatformName(in_platform),
                                                       PersistXml::WideFromXml(in_szUtf8));
    if (in_pObject)
        KernelSeam<IPersistLoadRecords>::Get().AddObjectWithPropOnBasePlatformUsedForUnknownPlatform(
            in_pObject->GetGuid());
}

CStdStr<wchar_t> PlatformToText(const GUID& in_platform, bool in_bLinked)
{
    if (in_platform == GUID{})
        return in_bLinked ? L"Linked" : L"NotApplicable";
    return Platforms::GetPlatformName(in_platform);
}

std::vector<GUID> ResolvePlatformText(IZObject* in_pObject, const char* in_szUtf8)
{
    bool bKnown = false;
    const GUID platform = ParsePlatformText(in_szUtf8, bKnown);
    if (bKnown)
        return {platform};
    return ResolveUnknownPlatformText(in_pObject, in_szUtf8);
}

std::vector<GUID> ResolveUnknownPlatformText(IZObject* in_pObject, const char* in_szUtf8)
{
    bool bListKnown = false;
    std::vector<GUID> platforms = ExpandReferencePlatformText(in_szUtf8, bListKnown);
    if (!bListKnown)
    {
        ReportUnknownPlatform(in_pObject, in_szUtf8);
        return {};
    }
    for (const GUID& each : platforms)
        ReportBaseUsedForUnknownPlatform(in_pObject, in_szUtf8, each);
    return platforms;
}

std::vector<GUID> ResolvePlatformName(IZObject* in_pObject, const char* in_szUtf8)
{
    if (in_szUtf8 == nullptr || *in_szUtf8 == '\0' || std::strcmp(in_szUtf8, "Linked") == 0)
        return {GUID{}};
    const GUID platform = PlatformIdOfText(in_szUtf8);
    if (!(platform == GUID{}))
        return {platform};
    bool bKnown = false;
    std::vector<GUID> derived = ExpandReferencePlatformText(in_szUtf8, bKnown);
    if (derived.empty())
    {
        ReportUnknownPlatform(in_pObject, in_szUtf8);
        return {};
    }
    for (const GUID& each : derived)
        ReportBaseUsedForUnknownPlatform(in_pObject, in_szUtf8, each);
    return derived;
}
} // namespace PlatformTexts
