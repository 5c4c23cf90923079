#include "core/objects/media/ZExternalSource.h"

#include <limits>

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

namespace
{
const std::uint32_t& ExternalSourceClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_ExternalSource)->ClassId();
    return s_classId;
}
} // namespace

ZExternalSource::ZExternalSource(std::uint32_t in_creationFlags) : Base(&ExternalSourceClassId(), in_creationFlags) {}

void ZExternalSource::InitNewObject()
{
    constexpr std::uint32_t kQuiet = IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff;
    this->PushStateFlags(kQuiet);
    // Unique among the external sources of the project: they share no parent to be compared in.
    ObjectName::NameSet names;
    if (IDataManager* pRepository = IDataManager::Get())
        pRepository->ForEachObjectOfType(ZObjectType_ExternalSource, [&](IZObject* in_pOther) {
            if (in_pOther != this)
                names.insert(in_pOther->GetName());
        });
    this->SetName(ObjectName::MakeNameUnique(
        ZObjectType_ExternalSource, ZObjectHelpers::GetObjectTypeName(ZObjectType_ExternalSource, false), names));
    this->PopStateFlags(kQuiet);
}

void ZExternalSource::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    this->UpdateShortId(false);
}

bool ZExternalSource::GetDurationRange(double& out_min, double& out_max)
{
    out_min = 0.0;
    out_max = static_cast<double>(std::numeric_limits<float>::max());
    return false;
}
