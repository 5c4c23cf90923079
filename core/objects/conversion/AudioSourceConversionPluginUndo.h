#pragma once
// The undo event of a change of a platform's conversion plug-in ("Change Audio Format"): undo
// and redo alike put the kept plug-in (by GUID; the null GUID for none) back on the platform
// and keep the one it replaces.
#include "core/objects/conversion/IZConversionSettings.h"
#include "core/repository/undo/TypedObjectUndo.h"

class AudioSourceConversionPluginUndo : public SimpleAttributeUndo<IZConversionSettings, GUID>
{
public:
    AudioSourceConversionPluginUndo(const IZConversionSettings* in_pConversion, const GUID& in_platform,
                                    const GUID& in_plugin);
    // False when the conversion is gone.
    bool Swap() override;

private:
    GUID m_platform;
};
