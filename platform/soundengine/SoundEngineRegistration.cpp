#include "platform/soundengine/PluginRegistration.h"

// The chain belongs to whoever appends to it; the engine only reads it. The
// authoring tool appends and unlinks under its own registration lock, and the
// engine is called under that lock too.
DV::PluginRegistration* g_pDVPluginList = nullptr;

namespace
{
bool SameIdentity(const DV::PluginRegistration& in_a, const DV::PluginRegistration& in_b)
{
    return in_a.m_uType == in_b.m_uType && in_a.m_uCompanyID == in_b.m_uCompanyID &&
           in_a.m_uPluginID == in_b.m_uPluginID;
}
} // namespace

std::int32_t RegisterAddedZorrinPlugin(DV::PluginRegistration* in_pRecord)
{
    if (in_pRecord == nullptr)
        return DV::PluginRegistration_Refused;
    bool bInChain = false;
    for (DV::PluginRegistration* p = g_pDVPluginList; p != nullptr; p = p->m_pNext)
    {
        if (p == in_pRecord)
            bInChain = true;
        else if (SameIdentity(*p, *in_pRecord))
            return DV::PluginRegistration_Refused;
    }
    return bInChain ? DV::PluginRegistration_Registered : DV::PluginRegistration_Refused;
}

DV::PluginRegistration* ZorrinSoundEngineFindPlugin(std::uint32_t in_uType, std::uint32_t in_uCompanyID,
                                                    std::uint32_t in_uPluginID)
{
    for (DV::PluginRegistration* p = g_pDVPluginList; p != nullptr; p = p->m_pNext)
    {
        if (p->m_uType == in_uType && p->m_uCompanyID == in_uCompanyID && p->m_uPluginID == in_uPluginID)
            return p;
    }
    return nullptr;
}
