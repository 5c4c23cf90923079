// An old-interface module without its factory function.
#include <cstdint>

extern "C" void DvGetSinkPluginDevices(std::uint16_t, std::uint16_t, void*, std::uint32_t* io_puCount)
{
    *io_puCount = 0;
}
