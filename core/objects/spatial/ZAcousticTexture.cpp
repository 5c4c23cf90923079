#include "core/objects/spatial/ZAcousticTexture.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
const std::uint32_t& AcousticTextureClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_AcousticTexture)->ClassId();
    return s_classId;
}
} // namespace

ZAcousticTexture::ZAcousticTexture(std::uint32_t in_creationFlags)
    : Base(&AcousticTextureClassId(), in_creationFlags)
{
}

void ZAcousticTexture::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
}
