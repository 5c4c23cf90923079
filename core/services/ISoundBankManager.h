#pragma once
#include "core/services/IServiceBase.h"

class SoundBankSettings;

// The bank generation service (service 127), as the settings' users reach it: it owns the one
// settings object of the program.
class ISoundBankManager : public IServiceBase
{
public:
    virtual SoundBankSettings& GetSoundBankSettings() = 0;

protected:
    ~ISoundBankManager() = default;
};
