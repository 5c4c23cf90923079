#include "core/project/GameProfilingUserPrefs.h"

#include "base/strings/NumberText.h"
#include "core/project/IUserPreferences.h"
#include "core/repository/props/CProp.h"
#include "core/services/globals/GlobalNames.h"

namespace
{
struct GameProfilingSetting3D
{
    const wchar_t* storedName;
    const wchar_t* label;
    za::VariantType type;
    double defaultValue; // 0 or 1 for a boolean
};

constexpr GameProfilingSetting3D kGameProfilingSettings3D[] = {
    {L"ShowGameObjectName", L"Name", za::VT_BOOL, 1},
    {L"ShowGameObjectOnlyActiveVoices", L"Active Voices Only", za::VT_BOOL, 0},
    {L"ShowGameObjectPositionText", L"Position Text", za::VT_BOOL, 0},
    {L"ShowGameObjectChannelConfig", L"Input Channels", za::VT_BOOL, 1},
    {L"ShowGameObjectOrientationFront", L"Front Axis", za::VT_BOOL, 1},
    {L"ShowGameObjectOrientationTop", L"Top Axis", za::VT_BOOL, 1},
    {L"GameObjectAxisLength", L"Axis Length", za::VT_R4, 10.0},
    {L"GameObjectDotSizeMultiplier", L"Dot Size", za::VT_R4, 1.0},
    {L"ShowGameObjectSoundNames", L"Name", za::VT_BOOL, 1},
    {L"ShowGameObjectSoundRadius", L"Radius", za::VT_BOOL, 1},
    {L"ShowGameObjectSoundCones", L"Cone", za::VT_BOOL, 1},
    {L"ShowXYZAxis", L"X-Y-Z Axis", za::VT_BOOL, 1},
    {L"ShowGrid", L"Floor Grid", za::VT_BOOL, 1},
    {L"GridUnits", L"Grid Units", za::VT_R4, 10.0},
    {L"FloorPlane", L"Floor Plane", za::VT_I4, 0},
    {L"WorldScalling", L"World Scaling", za::VT_R4, 1.0},
    {L"GridSize", L"Grid Size", za::VT_R4, 50.0},
    {L"CameraSpeed", L"Speed", za::VT_R4, 1.0},
    {L"CameraAcceleration", L"Shift Acceleration Factor", za::VT_R4, 3.0},
    {L"InvertMouse", L"Invert Mouse", za::VT_BOOL, 0},
    {L"WireFrame", L"Wire Frame", za::VT_BOOL, 0},
    {L"DiffractionEdges", L"Diffraction Edges", za::VT_BOOL, 0},
    {L"Portal Info", L"Portal Info", za::VT_BOOL, 1},
    {L"GeometryTransparency", L"Geometry Transparency", za::VT_R4, 0.5},
    {L"PortalTransparency", L"Portal Transparency", za::VT_R4, 0.5},
    {L"DiffractionAxisLength", L"Diffraction Edge Axis Length", za::VT_R4, 10.0},
    {L"ShowDiffractionPaths", L"Diffraction Paths", za::VT_BOOL, 1},
    {L"ShowReflectionPaths", L"Reflection Paths", za::VT_BOOL, 1},
    {L"ShowSoundPropagationPaths", L"", za::VT_BOOL, 1},
    {L"ShowImageSources", L"Reflection Image Sources", za::VT_BOOL, 1},
    {L"GeometrySet", L"Geometry Set Index", za::VT_R4, -1.0},
    {L"ShowVisibleEdges", L"Show visible edges", za::VT_R4, -1.0},
};
static_assert(std::size(kGameProfilingSettings3D) == GameProfilingUserPrefs::Setting3DCount);

constexpr const wchar_t* kGameProfiling3DParentSection = L"Game Profiling\\GameObject";
constexpr const wchar_t* kGameProfiling3DSectionKey = L"3DGameObjectViewSettings.2";

const GameProfilingSetting3D* GameProfilingFind3D(GameProfilingUserPrefs::ShowSetting3D in_setting)
{
    return in_setting < GameProfilingUserPrefs::Setting3DCount ? &kGameProfilingSettings3D[in_setting] : nullptr;
}

// "VT_BOOL:true", "VT_R4:1.500000", "VT_INT:3"; an empty variant for anything else.
za::Variant GameProfilingParse3D(const CStdStr<wchar_t>& in_text)
{
    const std::size_t colon = in_text.find(L':');
    if (colon == CStdStr<wchar_t>::npos)
        return {};
    const CStdStr<wchar_t> tag = in_text.substr(0, colon);
    const CStdStr<wchar_t> value = in_text.substr(colon + 1);
    if (tag == L"VT_BOOL")
        return za::Variant(value == L"true");
    if (tag == L"VT_R4")
    {
        float f = 0;
        return StringHelp::StringToFloat(value, f) ? za::Variant(f) : za::Variant();
    }
    if (tag == L"VT_INT")
    {
        std::int32_t i = 0;
        return StringHelp::StringToInt32(value, i) ? za::Variant(i) : za::Variant();
    }
    return {};
}

CStdStr<wchar_t> GameProfilingFormat3D(const za::Variant& in_value)
{
    CStdStr<wchar_t> text;
    switch (in_value.m_vt)
    {
    case za::VT_BOOL: text.Format(L"VT_BOOL:%s", in_value.m_value.ui1 ? L"true" : L"false"); break;
    case za::VT_R4: text.Format(L"VT_R4:%f", static_cast<double>(in_value.m_value.r4)); break;
    case za::VT_I4: text.Format(L"VT_INT:%d", in_value.m_value.i4); break;
    default: break;
    }
    return text;
}
} // namespace

void GameProfilingUserPrefs::ObservableSetting::FromBytes(const std::uint8_t* in_pBytes)
{
    for (std::size_t u = 0; u < kNameUnits; ++u)
        name[u] = static_cast<char16_t>(in_pBytes[2 * u] | (in_pBytes[2 * u + 1] << 8));
    std::copy(in_pBytes + 2 * kNameUnits, in_pBytes + kSize, graphData);
}

void GameProfilingUserPrefs::ObservableSetting::ToBytes(std::uint8_t* out_pBytes) const
{
    for (std::size_t u = 0; u < kNameUnits; ++u)
    {
        out_pBytes[2 * u] = static_cast<std::uint8_t>(name[u] & 0xFF);
        out_pBytes[2 * u + 1] = static_cast<std::uint8_t>(name[u] >> 8);
    }
    std::copy(graphData, graphData + sizeof(graphData), out_pBytes + 2 * kNameUnits);
}

CStdStr<wchar_t> GameProfilingUserPrefs::ObservableSetting::GetName() const
{
    CStdStr<wchar_t> text;
    for (std::size_t u = 0; u < kNameUnits && name[u] != 0; ++u)
        text.push_back(static_cast<wchar_t>(name[u]));
    return text;
}

void GameProfilingUserPrefs::GetPerformanceGraphSettings(std::map<CStdStr<wchar_t>, ObservableSetting>& io_settings)
{
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    if (!pPrefs)
        return;
    std::uint8_t* pBytes = nullptr;
    std::uint32_t uSize = 0;
    if (!pPrefs->GetBinary(UserPrefNames::k_szPerformanceGraphSection, UserPrefNames::k_szObservableSettings, pBytes,
                           uSize))
        return;
    if (uSize % ObservableSetting::kSize == 0)
        for (std::uint32_t offset = 0; offset < uSize; offset += ObservableSetting::kSize)
        {
            ObservableSetting record;
            record.FromBytes(pBytes + offset);
            io_settings[record.GetName()] = record;
        }
    delete[] pBytes;
}

za::Variant GameProfilingUserPrefs::GetSetting3DDefaultValue(ShowSetting3D in_setting)
{
    const GameProfilingSetting3D* pSetting = GameProfilingFind3D(in_setting);
    if (!pSetting)
        return za::Variant(true);
    switch (pSetting->type)
    {
    case za::VT_R4: return za::Variant(static_cast<float>(pSetting->defaultValue));
    case za::VT_I4: return za::Variant(static_cast<std::int32_t>(pSetting->defaultValue));
    default: return za::Variant(pSetting->defaultValue != 0);
    }
}

const wchar_t* GameProfilingUserPrefs::GetSetting3DStoredName(ShowSetting3D in_setting)
{
    const GameProfilingSetting3D* pSetting = GameProfilingFind3D(in_setting);
    return pSetting ? pSetting->storedName : L"";
}

const wchar_t* GameProfilingUserPrefs::GetSetting3DLabel(ShowSetting3D in_setting)
{
    const GameProfilingSetting3D* pSetting = GameProfilingFind3D(in_setting);
    return pSetting ? pSetting->label : L"";
}

void GameProfilingUserPrefs::Get3DSettings(Settings3D& out_settings)
{
    out_settings.clear();
    if (const IUserPreferences* pPrefs = IUserPreferences::Get())
    {
        std::vector<CStdStr<wchar_t>> keys;
        pPrefs->GetKeys(UserPrefNames::k_sz3DGameObjectViewSection, keys);
        for (const CStdStr<wchar_t>& key : keys)
        {
            const CStdStr<wchar_t> text = pPrefs->GetString(UserPrefNames::k_sz3DGameObjectViewSection, key, L"");
            if (text.empty())
                continue;
            ShowSetting3D id = Setting3DCount;
            for (std::uint32_t i = 0; i < Setting3DCount; ++i)
                if (key == kGameProfilingSettings3D[i].storedName)
                {
                    id = static_cast<ShowSetting3D>(i);
                    break;
                }
            out_settings.emplace(id, GameProfilingParse3D(text));
        }
    }
    for (std::uint32_t i = 0; i < Setting3DCount; ++i)
    {
        const auto id = static_cast<ShowSetting3D>(i);
        const za::Variant defaultValue = GetSetting3DDefaultValue(id);
        auto [it, bInserted] = out_settings.emplace(id, defaultValue);
        if (!bInserted && it->second.m_vt != defaultValue.m_vt)
            it->second = defaultValue;
    }
}

void GameProfilingUserPrefs::Set3DSettings(const Settings3D& in_settings)
{
    IUserPreferences* pPrefs = IUserPreferences::Get();
    if (!pPrefs)
        return;
    if (in_settings.empty())
        pPrefs->RemoveKeys(UserPrefNames::k_sz3DGameObjectViewSection, L"");
    for (const auto& [id, value] : in_settings)
        pPrefs->SetString(UserPrefNames::k_sz3DGameObjectViewSection, GetSetting3DStoredName(id),
                          GameProfilingFormat3D(value));
    pPrefs->NotifyChanged(kGameProfiling3DParentSection, kGameProfiling3DSectionKey);
}

void GameProfilingUserPrefs::InitPropForSetting3D(ShowSetting3D in_setting, CProp* io_pProp)
{
    if (!io_pProp)
        return;
    if (!io_pProp->IsType(za::VT_R4))
    {
        if (io_pProp->Data(false).m_vt == za::VT_EMPTY)
            *io_pProp = za::Variant(0.0f);
        else
            io_pProp->Type(za::VT_R4);
    }
    auto real = [io_pProp](const char* in_szName, double in_value) {
        io_pProp->Attr(ROString(in_szName), za::VT_R8, 0) = za::Variant(in_value);
    };
    auto integer = [io_pProp](const char* in_szName, std::int32_t in_value) {
        io_pProp->Attr(ROString(in_szName), za::VT_I4, 0) = za::Variant(in_value);
    };
    switch (in_setting)
    {
    case GameObjectAxisLength:
    case GridUnits:
    case DiffractionAxisLength:
        real("Min", 0.1), integer("Max", 10000), real("Fine", 0.1), integer("Decimals", 1);
        break;
    case GameObjectDotSizeMultiplier:
        real("Min", 0.0), real("Max", 4.0), real("Step", 0.01), real("Fine", 0.001), integer("Decimals", 2);
        break;
    case WorldScaling:
    case CameraSpeed:
        real("Min", 0.01), integer("Max", 100), real("Fine", 0.01), real("Step", 0.1), integer("Decimals", 2);
        integer("SliderType", 7);
        break;
    case GridSize:
        integer("Min", 10), integer("Max", 5000), integer("Fine", 2), integer("Step", 2), integer("StepClamp", 2);
        integer("Decimals", 0);
        break;
    case CameraAcceleration:
        integer("Min", 1), integer("Max", 100), integer("Fine", 1), integer("Decimals", 0);
        break;
    case GeometryTransparency:
    case PortalTransparency:
        real("Min", 0.0), real("Max", 1.0), real("Step", 0.01), real("Fine", 0.001), integer("Decimals", 2);
        break;
    case GeometrySet:
        real("Min", -1.0), real("Max", 32.0), real("Step", 0.1), real("Fine", 0.01), integer("Decimals", 0);
        break;
    case ShowVisibleEdges:
        real("Min", -1.0), real("Max", 64.0), real("Step", 0.1), real("Fine", 0.01), integer("Decimals", 0);
        break;
    default: break;
    }
    io_pProp->Attr(ROString("Default"), za::VT_R4, 0) = GetSetting3DDefaultValue(in_setting);
}
