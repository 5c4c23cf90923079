#include "core/objects/gamesyncs/ZTrigger.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
const std::uint32_t& TriggerClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Trigger)->ClassId();
    return s_classId;
}
} // namespace

ZTrigger::ZTrigger(std::uint32_t in_creationFlags) : Base(&TriggerClassId(), in_creationFlags) {}

void ZTrigger::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
}
