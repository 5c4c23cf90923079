// An old-interface module built for the engine callbacks of an interface
// version the host no longer supports.
#include <cstdint>

extern "C" {
void* DvCreatePlugin(std::uint16_t, std::uint16_t)
{
    return nullptr;
}

void DvGetSoundEngineCallbacks() {}
}
