#pragma once
// What the project structure asks of the user project settings object (object type 49) beyond
// its object operations. The settings class implements it beside IZObject; callers reach it with
// dynamic_cast.
#include "base/strings/DvGuid.h"

class IZUserProjectSettings
{
public:
    // False for a work unit the user chose not to load.
    virtual bool IsWorkUnitEnabled(const DV::ZorrinAuthoringAPI::DvGuid& in_workUnit) const = 0;

protected:
    ~IZUserProjectSettings() = default;
};
