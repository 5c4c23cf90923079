#include "core/objects/gamesyncs/ZDialogueEvent.h"

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"

namespace
{
const std::uint32_t& DialogueEventClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_DialogueEvent)->ClassId();
    return s_classId;
}
} // namespace

ZDialogueEvent::ZDialogueEvent(std::uint32_t in_creationFlags) : Base(&DialogueEventClassId(), in_creationFlags) {}

void ZDialogueEvent::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    UpdateShortId(false);
}

void ZDialogueEvent::GetTargetRoot(CSmartPtr<IZObject>& out_root) const
{
    out_root = nullptr;
    if (IProjectManager* pManager = IProjectManager::m_pInstance)
        pManager->GetTopWorkUnit(ZObjectCategories::ActorMixerHierarchy, out_root);
}

bool ZDialogueEvent::IsValidTarget(const GUID& in_object) const
{
    IDataManager* pRepository = IDataManager::Get();
    CSmartPtr<IZObject> object;
    if (pRepository)
        object.Attach(pRepository->GetObject(in_object));
    if (!object)
        return true;
    const ZObjectType type = object->GetType();
    return ZObjectCategories::GetZObjectCategory(object.Get()) == ZObjectCategories::ActorMixerHierarchy &&
           type != ZObjectType_WorkUnit && type != ZObjectType_Folder && type != ZObjectType_ActorMixer &&
           type != ZObjectType_AudioFileSource;
}
