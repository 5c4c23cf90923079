#pragma once
// The rules of object names (which names are valid, how a name is repaired, which characters a
// type allows), answered by their owner through its own slot. The repository installs the owner
// (ObjectName.h) when it starts; before that, names are kept as they are and accepted.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

namespace ObjectName
{
enum NameValidationResult : std::int32_t
{
    Valid = 0,
    NoObject = 1,
    EmptyName = 2,
    NameTooLong = 3,
    InvalidCharacters = 4,
    NameConflict = 5,
    ReservedName = 6,
};
} // namespace ObjectName

class IObjectNameRules
{
public:
    virtual ~IObjectNameRules() = default;
    // Renames the object (and its descendants when recursive) so that its name is valid and
    // unique where it must be; logs each rename when asked.
    virtual void GiveValidName(IZObject*, bool /*recursive*/, bool /*log*/) const {}
    // Valid when the text may name the object, else why not.
    virtual ObjectName::NameValidationResult ValidateObjectName(const IZObject*, const CStdStr<wchar_t>&) const
    {
        return ObjectName::Valid;
    }
    // Cleans a typed name for the type; whether a blank was replaced.
    virtual bool AutoFixNameCharacters(ZObjectType, CStdStr<wchar_t>&) const { return false; }
    // Shows the error message of a validation result; true when the user answered OK.
    virtual bool DisplayInvalidNameErrorMessage(ObjectName::NameValidationResult, ZObjectType, const CStdStr<wchar_t>&,
                                                bool /*okCancel*/) const
    {
        return false;
    }
};

// The installed name rules (the neutral ones while no repository has started).
inline const IObjectNameRules& NameRules()
{
    return KernelSeam<IObjectNameRules>::Get();
}
