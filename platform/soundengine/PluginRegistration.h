#pragma once
// The runtime part of a plug-in as the sound engine knows it: one record per
// plug-in class, chained from g_pDVPluginList. Plug-in libraries describe
// their runtime parts with these records; the authoring tool appends copies of
// them to the engine's chain and registers them.
#include <cstddef>
#include <cstdint>

namespace DV
{
// The layout version of the current record form. Records built against other
// versions are 80 bytes long and are converted by the host before they reach
// the engine.
inline constexpr std::int32_t k_iPluginRegistrationLayout = 20192;
inline constexpr std::size_t k_uOldPluginRegistrationSize = 80;

struct PluginRegistration
{
    PluginRegistration* m_pNext;
    std::uint32_t m_uType;
    std::uint32_t m_uCompanyID;
    std::uint32_t m_uPluginID;
    // The factories and data of the runtime part; the host copies them as
    // they are.
    std::uint8_t m_runtime[92];
};
static_assert(sizeof(PluginRegistration) == 112);
static_assert(offsetof(PluginRegistration, m_uType) == 8);
static_assert(offsetof(PluginRegistration, m_uCompanyID) == 12);
static_assert(offsetof(PluginRegistration, m_uPluginID) == 16);
static_assert(offsetof(PluginRegistration, m_runtime) == 20);

// Results of RegisterAddedZorrinPlugin.
enum PluginRegistrationResult : std::int32_t
{
    PluginRegistration_Registered = 1,
    PluginRegistration_Refused = 2,
};
} // namespace DV

extern "C" {
// The head of the engine's chain of known records (null when empty).
extern DV::PluginRegistration* g_pDVPluginList;

// Registers a record that was appended to the chain. Refused (2) for null, for
// a record that is not in the chain, and for a record whose (type, company,
// plug-in) another record of the chain already has; registered (1) otherwise.
std::int32_t RegisterAddedZorrinPlugin(DV::PluginRegistration* in_pRecord);

// The record of the chain with that identity, or null.
DV::PluginRegistration* ZorrinSoundEngineFindPlugin(std::uint32_t in_uType, std::uint32_t in_uCompanyID,
                                                    std::uint32_t in_uPluginID);
}
