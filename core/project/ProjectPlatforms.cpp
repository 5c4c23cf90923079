#include "core/project/ProjectPlatforms.h"

#include <array>
#include <mutex>
#include <string_view>

#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "base/strings/GuidText.h"
#include "core/project/IProjectManager.h"
#include "core/services/plugins/IPluginPlatforms.h"

namespace
{
using Platforms::BasePlatformID;
using Platforms::PlatformInfo;

BasePlatformID ParseId(const wchar_t* in_pszText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_pszText));
}

const BasePlatformID& WindowsId()
{
    static const BasePlatformID s_id = ParseId(L"{6E0CB257-C6C8-4C5C-8366-2740DFC441EB}");
    return s_id;
}

// Treated as big-endian although no row of the table describes them.
bool IsBigEndianBase(const BasePlatformID& in_id)
{
    static const std::array<BasePlatformID, 4> s_ids = {
        ParseId(L"{E0C09284-6F61-43DC-9C9D-D8047E47AB3B}"), ParseId(L"{D85DACB3-8FDB-4ABA-8C8A-1F46AFB35366}"),
        ParseId(L"{FF757AE1-FCE5-420D-9E8A-32139D436F74}"), ParseId(L"{7CB75869-58AD-4458-948A-1935CCB4AC66}")};
    return std::find(s_ids.begin(), s_ids.end(), in_id) != s_ids.end();
}

std::mutex& TableLock()
{
    static std::mutex s_lock;
    return s_lock;
}

std::vector<PlatformInfo>& Table()
{
    static std::vector<PlatformInfo> s_table;
    return s_table;
}

bool SamePlatformName(const CStdStr<wchar_t>& in_left, const wchar_t* in_pszRight)
{
    return in_pszRight && za::EqualsNoAsciiCase(std::wstring_view(in_left.c_str(), in_left.size()),
                                                std::wstring_view(in_pszRight));
}

IZProject* OpenProject()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    return pProjects ? pProjects->GetProject() : nullptr;
}

// Formats a UI-name pattern with one special sign.
CStdStr<wchar_t> WithSign(const wchar_t* in_pszPattern, StringHelp::SpecialChar in_sign)
{
    CStdStr<wchar_t> text;
    text.Format(in_pszPattern, StringHelp::GetSpecialCharacter(in_sign));
    return text;
}

class PluginPlatformAnswers final : public IPluginPlatforms
{
public:
    bool FindBasePlatform(const CStdStr<wchar_t>& in_name, Guid& out_basePlatformId) const override
    {
        const PlatformInfo* pInfo = Platforms::FindInfo(in_name.c_str());
        if (!pInfo)
            return false;
        out_basePlatformId = pInfo->id;
        return true;
    }
    Guid GetBasePlatform(const Guid& in_platform) const override { return Platforms::GetBasePlatformID(in_platform); }
};
} // namespace

void Platforms::InitBasePlatformList()
{
    std::lock_guard<std::mutex> lock(TableLock());
    std::vector<PlatformInfo>& table = Table();
    if (!table.empty())
        return;
    using StringHelp::SC_Registered;
    using StringHelp::SC_TradeMark;
    namespace R = RestrictionsOf;
    struct Row
    {
        const wchar_t* pszName;
        CStdStr<wchar_t> uiName;
        const wchar_t* pszId;
        const IPlatformRestrictions& restrictions;
    };
    const Row rows[] = {
        {L"Android", WithSign(L"Android%s", SC_TradeMark), L"{A2D401DE-B8B6-4FEB-8142-137C34D507CA}", R::Android()},
        {L"iOS", L"iOS", L"{ECE03DB4-F948-462D-B2BB-A9173012B1F8}", R::iOS()},
        {L"Linux", L"Linux", L"{BD0BDF13-3125-454F-8BFD-319537169F81}", R::Linux()},
        {L"Stadia", L"Stadia", L"{EBDCC377-12EE-4FFE-A545-8588F83CAC94}", R::Stadia()},
        {L"Mac", WithSign(L"Mac%s", SC_Registered), L"{9C6217D5-DD11-4795-87C1-6CE02853C540}", R::Mac()},
        {L"Switch", WithSign(L"Switch%s", SC_TradeMark), L"{874F26D2-416D-4698-BFB6-3427CAFCFF9C}", R::Switch()},
        {L"PS4", WithSign(L"PlayStation%s4", SC_Registered), L"{3AF9B9B6-6EF1-47E9-B5FE-E30C9E602C77}", R::PS4()},
        {L"PS5", L"PS5", L"{662A5E67-9D35-48DA-B6A8-B77C7F1D84E0}", R::PS5()},
        {L"Windows", WithSign(L"Windows%s", SC_Registered), L"{6E0CB257-C6C8-4C5C-8366-2740DFC441EB}", R::Windows()},
        {L"XboxOne", WithSign(L"Xbox One%s", SC_TradeMark), L"{B131584B-9961-4BB5-9C58-A3E9ABFFBBF6}", R::XboxOne()},
        {L"Lumin", WithSign(L"Lumin%sOS", SC_Registered), L"{2EBB8232-E286-4962-A676-D15590AB9647}", R::Lumin()},
        {L"XboxSeriesX", L"XboxSeriesX", L"{26352FC0-7716-4F97-8DAF-3665EC2BB501}", R::XboxSeriesX()},
    };
    std::uint32_t index = 0;
    for (const Row& row : rows)
        table.push_back(PlatformInfo{ParseId(row.pszId), row.pszName, row.uiName, &row.restrictions, index++});
}

const std::vector<PlatformInfo>& Platforms::GetBasePlatformList()
{
    InitBasePlatformList();
    return Table();
}

const PlatformInfo* Platforms::FindInfo(const wchar_t* in_pszName)
{
    for (const PlatformInfo& info : GetBasePlatformList())
        if (SamePlatformName(info.name, in_pszName))
            return &info;
    return nullptr;
}

const PlatformInfo* Platforms::FindInfo(const BasePlatformID& in_id)
{
    for (const PlatformInfo& info : GetBasePlatformList())
        if (info.id == in_id)
            return &info;
    return nullptr;
}

Platforms::BasePlatformID Platforms::GetBasePlatformID(const wchar_t* in_pszName)
{
    const PlatformInfo* pInfo = FindInfo(in_pszName);
    return pInfo ? pInfo->id : BasePlatformID{};
}

CStdStr<wchar_t> Platforms::GetBasePlatformName(const BasePlatformID& in_id)
{
    const PlatformInfo* pInfo = FindInfo(in_id);
    return pInfo ? pInfo->name : CStdStr<wchar_t>(L" ");
}

CStdStr<wchar_t> Platforms::GetBasePlatformUIName(const BasePlatformID& in_id)
{
    const PlatformInfo* pInfo = FindInfo(in_id);
    return pInfo ? pInfo->uiName : CStdStr<wchar_t>(L" ");
}

std::uint32_t Platforms::GetBasePlatformIndex(const BasePlatformID& in_id)
{
    const PlatformInfo* pInfo = FindInfo(in_id);
    return pInfo ? pInfo->index : 0;
}

const IPlatformRestrictions* Platforms::GetBasePlatformRestrictions(const BasePlatformID& in_id)
{
    const PlatformInfo* pInfo = FindInfo(in_id);
    return pInfo ? pInfo->restrictions : nullptr;
}

Platforms::BasePlatformID Platforms::GetDefaultNativeAuthoringPlaybackPlatform()
{
    return WindowsId();
}

const IZProject::PlatformList& Platforms::GetPlatformObjectList()
{
    static const IZProject::PlatformList s_none;
    const IZProject* pProject = OpenProject();
    return pProject ? pProject->GetPlatforms() : s_none;
}

void Platforms::GetPlatformList(std::vector<GUID>& io_platforms)
{
    for (const auto& platform : GetPlatformObjectList())
        io_platforms.push_back(platform->GetGuid());
}

std::uint64_t Platforms::GetPlatformCount()
{
    return GetPlatformObjectList().size();
}

TypedZObjectSmartPtr<IZPlatform> Platforms::GetAuthoringPlaybackPlatformObject()
{
    IZProject* pProject = OpenProject();
    if (!pProject)
        return {};
    const CSmartPtr<IZObject> object = pProject->GetAuthoringPlaybackPlatform();
    return TypedZObjectSmartPtr<IZPlatform>(dynamic_cast<IZPlatform*>(object.Get()));
}

TypedZObjectSmartPtr<IZPlatform> Platforms::GetPlatform(const GUID& in_platform)
{
    if (!(in_platform == GUID{}))
        for (const auto& platform : GetPlatformObjectList())
            if (platform->GetGuid() == in_platform)
                return platform;
    TypedZObjectSmartPtr<IZPlatform> playback = GetAuthoringPlaybackPlatformObject();
    if (playback && playback->GetGuid() == in_platform)
        return playback;
    return {};
}

CStdStr<wchar_t> Platforms::GetPlatformName(const GUID& in_platform)
{
    if (in_platform == GUID{})
        return {};
    const TypedZObjectSmartPtr<IZPlatform> platform = GetPlatform(in_platform);
    return platform ? platform->GetName() : CStdStr<wchar_t>();
}

GUID Platforms::GetPlatformID(const wchar_t* in_pszName)
{
    for (const auto& platform : GetPlatformObjectList())
        if (SamePlatformName(platform->GetName(), in_pszName))
            return platform->GetGuid();
    const TypedZObjectSmartPtr<IZPlatform> playback = GetAuthoringPlaybackPlatformObject();
    if (playback && SamePlatformName(playback->GetName(), in_pszName))
        return playback->GetGuid();
    return {};
}

std::vector<GUID> Platforms::GetPlatformsIDFromReferencePlatform(const wchar_t* in_pszName)
{
    std::vector<GUID> platforms;
    for (const auto& platform : GetPlatformObjectList())
        if (SamePlatformName(platform->GetBasePlatformName(), in_pszName))
            platforms.push_back(platform->GetGuid());
    const TypedZObjectSmartPtr<IZPlatform> playback = GetAuthoringPlaybackPlatformObject();
    if (playback && SamePlatformName(playback->GetName(), in_pszName))
        platforms.push_back(playback->GetGuid());
    return platforms;
}

Platforms::BasePlatformID Platforms::GetBasePlatformID(const GUID& in_platform)
{
    if (in_platform == GUID{})
        return {};
    const TypedZObjectSmartPtr<IZPlatform> platform = GetPlatform(in_platform);
    return platform ? platform->GetBasePlatformID() : BasePlatformID{};
}

std::uint32_t Platforms::GetPlatformIndex(const GUID& in_platform)
{
    return GetBasePlatformIndex(GetBasePlatformID(in_platform));
}

const IPlatformRestrictions* Platforms::GetPlatformRestrictions(const GUID& in_platform)
{
    const TypedZObjectSmartPtr<IZPlatform> platform =
        in_platform == GUID{} ? TypedZObjectSmartPtr<IZPlatform>() : GetPlatform(in_platform);
    if (!platform)
        return &DummyPlatform::PlatformRestrictions::Instance();
    return GetBasePlatformRestrictions(platform->GetBasePlatformID());
}

GUID Platforms::GetAuthoringPlaybackPlatform()
{
    if (const IProjectManager* pProjects = IProjectManager::m_pInstance)
    {
        const GUID current = pProjects->CurrentPlatformGUID();
        if (!(current == GUID{}))
            if (const TypedZObjectSmartPtr<IZPlatform> platform = GetPlatform(current);
                platform && platform->GetBasePlatformID() == WindowsId())
                return current;
    }
    for (const auto& platform : GetPlatformObjectList())
        if (platform->GetBasePlatformID() == WindowsId())
            return platform->GetGuid();
    const TypedZObjectSmartPtr<IZPlatform> playback = GetAuthoringPlaybackPlatformObject();
    return playback ? playback->GetGuid() : GUID{};
}

bool Platforms::IsPlatformBigEndian(const GUID& in_platform)
{
    if (in_platform == GUID{})
        return false;
    const TypedZObjectSmartPtr<IZPlatform> platform = GetPlatform(in_platform);
    return platform && IsBigEndianBase(platform->GetBasePlatformID());
}

const IPluginPlatforms& Platforms::GetPluginPlatforms()
{
    static const PluginPlatformAnswers s_answers;
    return s_answers;
}
