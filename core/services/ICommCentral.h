#pragma once
// The game-connection service (service 118), as the project hands it its discovery ports.
#include <cstdint>

class ICommCentral
{
public:
    // Index 0 the broadcast port, 1 the response port.
    virtual void SetDiscoveryPort(std::uint32_t in_index, std::uint16_t in_port) = 0;

protected:
    ~ICommCentral() = default;
};
