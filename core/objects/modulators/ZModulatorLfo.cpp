#include "core/objects/modulators/ZModulatorLfo.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
const std::uint32_t& LfoClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_ModulatorLfo)->ClassId();
    return s_classId;
}
} // namespace

ZModulatorLfo::ZModulatorLfo(std::uint32_t in_creationFlags) : Base(&LfoClassId(), in_creationFlags) {}
