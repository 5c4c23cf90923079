#pragma once
// The game profiler's preferences: the performance graph's observable settings (per project and
// platform) and the 3-D game-object viewer's settings.
#include <cstdint>
#include <map>

#include "base/data/Variant.h"
#include "base/strings/StdStr.h"

class CProp;

namespace GameProfilingUserPrefs
{
// One stored record of the performance graph: the setting's name as zero-ended UTF-16 text in
// 128 units (little-endian in the stored bytes), then 32 bytes of the graph views' own.
struct ObservableSetting
{
    static constexpr std::size_t kNameUnits = 128;
    static constexpr std::size_t kSize = 288;

    char16_t name[kNameUnits] = {};
    std::uint8_t graphData[kSize - 2 * kNameUnits] = {};

    // The record's fields from its stored bytes (kSize of them), and back.
    void FromBytes(const std::uint8_t* in_pBytes);
    void ToBytes(std::uint8_t* out_pBytes) const;
    // The name: the units before the first zero.
    CStdStr<wchar_t> GetName() const;
};
static_assert(sizeof(ObservableSetting) == ObservableSetting::kSize);

enum ShowSetting3D : std::uint32_t
{
    ShowGameObjectName = 0,
    ShowGameObjectOnlyActiveVoices,
    ShowGameObjectPositionText,
    ShowGameObjectChannelConfig,
    ShowGameObjectOrientationFront,
    ShowGameObjectOrientationTop,
    GameObjectAxisLength,
    GameObjectDotSizeMultiplier,
    ShowGameObjectSoundNames,
    ShowGameObjectSoundRadius,
    ShowGameObjectSoundCones,
    ShowXYZAxis,
    ShowGrid,
    GridUnits,
    FloorPlane,
    WorldScaling,
    GridSize,
    CameraSpeed,
    CameraAcceleration,
    InvertMouse,
    WireFrame,
    DiffractionEdges,
    PortalInfo,
    GeometryTransparency,
    PortalTransparency,
    DiffractionAxisLength,
    ShowDiffractionPaths,
    ShowReflectionPaths,
    ShowSoundPropagationPaths,
    ShowImageSources,
    GeometrySet,
    ShowVisibleEdges,
    Setting3DCount, // also the id of a stored key that names no setting
};

using Settings3D = std::map<ShowSetting3D, za::Variant>;

// Adds (by name, a later record replacing an earlier one) the records stored for the open
// project and current platform; adds nothing when the stored size is not a multiple of 288.
void GetPerformanceGraphSettings(std::map<CStdStr<wchar_t>, ObservableSetting>& io_settings);

// Replaces the map with every setting 0 to 31, stored values where they have the setting's type,
// defaults elsewhere.
void Get3DSettings(Settings3D& out_settings);
// Stores each entry (an empty map removes every stored value), then announces the section.
void Set3DSettings(const Settings3D& in_settings);
// The setting's default; boolean true for an id outside 0 to 31.
za::Variant GetSetting3DDefaultValue(ShowSetting3D in_setting);
// The stored name and the viewer's label; empty for an id outside 0 to 31 (and for the label of
// ShowSoundPropagationPaths).
const wchar_t* GetSetting3DStoredName(ShowSetting3D in_setting);
const wchar_t* GetSetting3DLabel(ShowSetting3D in_setting);
// Makes the property a 32-bit float with the setting's editing range, steps, decimals and
// default. Nothing for a null property.
void InitPropForSetting3D(ShowSetting3D in_setting, CProp* io_pProp);
} // namespace GameProfilingUserPrefs
