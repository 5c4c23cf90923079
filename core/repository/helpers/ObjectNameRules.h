#pragma once
// The rules of object names (which names are valid, how a name is repaired, which characters a
// type allows), answered by their owner through its own slot. Until the owner installs its
// answers, names are kept as they are and every name is accepted.
#include <cstdint>

#include "base/strings/StdStr.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

class IObjectNameRules
{
public:
    virtual ~IObjectNameRules() = default;
    // Renames the object (and its descendants when recursive) so that its name is valid and
    // unique among its siblings; logs each rename when asked.
    virtual void GiveValidName(IZObject*, bool /*recursive*/, bool /*log*/) const {}
    // 0 when the text is a valid name for the object, else the error code.
    virtual std::int32_t ValidateObjectName(const IZObject*, const CStdStr<wchar_t>&) const { return 0; }
    // Replaces the characters that names of the type may not hold; whether it changed the text.
    virtual bool AutoFixNameCharacters(ZObjectType, CStdStr<wchar_t>&) const { return false; }
    // Shows the error message of a validation code.
    virtual void DisplayInvalidNameErrorMessage(std::int32_t, ZObjectType, const CStdStr<wchar_t>&, bool) const {}
};

namespace ObjectName
{
inline void GiveValidName(IZObject* in_pObject, bool in_bRecursive, bool in_bLog)
{
    KernelSeam<IObjectNameRules>::Get().GiveValidName(in_pObject, in_bRecursive, in_bLog);
}
inline std::int32_t ValidateObjectName(const IZObject* in_pObject, const CStdStr<wchar_t>& in_name)
{
    return KernelSeam<IObjectNameRules>::Get().ValidateObjectName(in_pObject, in_name);
}
inline bool AutoFixNameCharacters(ZObjectType in_type, CStdStr<wchar_t>& io_name)
{
    return KernelSeam<IObjectNameRules>::Get().AutoFixNameCharacters(in_type, io_name);
}
inline void DisplayInvalidNameErrorMessage(std::int32_t in_code, ZObjectType in_type, const CStdStr<wchar_t>& in_name,
                                           bool in_bOption)
{
    KernelSeam<IObjectNameRules>::Get().DisplayInvalidNameErrorMessage(in_code, in_type, in_name, in_bOption);
}
} // namespace ObjectName
