#pragma once
#include <cstdint>
#include <optional>

// How editors present a property; each value is absent unless the description gives it.
struct PluginPropertyUserInterfaceInfo
{
    std::optional<std::int32_t> m_decimals;
    std::optional<double> m_step;
    std::optional<double> m_fine;
    std::optional<std::int32_t> m_sliderType;
    std::optional<double> m_mid;
    std::optional<double> m_uiMin;
    std::optional<double> m_uiMax;
    std::optional<double> m_infiniteValue;
    std::optional<bool> m_autoUpdate;
    std::optional<bool> m_lrMixDisplay;
    std::optional<bool> m_musicNoteDisplay;
    std::optional<bool> m_bitfieldDisplay;
    std::optional<bool> m_showFeedback;
    std::optional<bool> m_showDefaultWhenDefault;
};
