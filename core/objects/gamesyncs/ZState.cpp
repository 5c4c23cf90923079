#include "core/objects/gamesyncs/ZState.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
const std::uint32_t& StateClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_State)->ClassId();
    return s_classId;
}

const CStdStr<wchar_t>& NoneName()
{
    static const CStdStr<wchar_t> s_name(L"None");
    return s_name;
}
} // namespace

ZState::ZState(std::uint32_t in_creationFlags) : Base(&StateClassId(), in_creationFlags) {}

void ZState::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
    if (GetName() == NoneName())
        m_bNone = true;
}

void ZState::SetAsNoneState()
{
    SetName(NoneName());
}
