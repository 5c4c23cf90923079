#pragma once
// The error record handed back on failure by the automation API and the JSON helpers. The
// caller passes a null pointer by reference; a failing operation allocates one record there and
// the caller deletes it.
#include <string>

#include "base/data/DvJsonBase.h"

namespace DV::ZorrinAuthoringAPI
{
struct DvError
{
    std::string uri;      // UTF-8, for example "dv.zorrin.invalid_json"
    std::string message;  // UTF-8, human-readable
    DvJsonBase<DvVariant, ROString, ROStringLess> details;
};
} // namespace DV::ZorrinAuthoringAPI

using DvError = DV::ZorrinAuthoringAPI::DvError;
