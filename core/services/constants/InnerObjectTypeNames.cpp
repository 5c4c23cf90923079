#include "core/services/constants/InnerObjectTypeNames.h"

#include "core/services/constants/NameConstantInit.h"

namespace InnerObjectTypeNames
{
ZORRIN_NAME_CONSTANT_INIT const ROString BatchRenameSettings("BatchRenameSettings");
ZORRIN_NAME_CONSTANT_INIT const ROString Marker("Marker");
} // namespace InnerObjectTypeNames
