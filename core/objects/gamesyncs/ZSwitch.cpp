#include "core/objects/gamesyncs/ZSwitch.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
const std::uint32_t& SwitchClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Switch)->ClassId();
    return s_classId;
}
} // namespace

ZSwitch::ZSwitch(std::uint32_t in_creationFlags) : Base(&SwitchClassId(), in_creationFlags) {}

void ZSwitch::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
}
