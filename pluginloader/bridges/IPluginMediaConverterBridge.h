#pragma once
// The media converter of a plug-in instance, as the engine effect that the
// effect renderer runs receives it. Its operations arrive with the conversion
// bridges; until then no plug-in bridge offers one.
class IPluginMediaConverterBridge
{
public:
    virtual ~IPluginMediaConverterBridge() = default;
};
