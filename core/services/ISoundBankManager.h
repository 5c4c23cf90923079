#pragma once
#include "base/strings/DvGuid.h"
#include "core/services/IServiceBase.h"

class ISoundBankExtractor;
class IZObject;
class SoundBankSettings;

// The bank generation service (service 127), as its users reach it: it owns the one settings
// object of the program and computes bank contents.
class ISoundBankManager : public IServiceBase
{
public:
    virtual SoundBankSettings& GetSoundBankSettings() = 0;
    // A new content extractor of the bank for the platform (the null GUID: no platform in
    // particular), with one reference for the caller; null when none can be made.
    virtual ISoundBankExtractor* CreateSoundBankExtractor(IZObject* /*bank*/, const GUID& /*platform*/)
    {
        return nullptr;
    }

protected:
    ~ISoundBankManager() = default;
};
