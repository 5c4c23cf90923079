#include "core/objects/controlsurface/ZControlSurfaceSession.h"

#include "base/strings/DisplayText.h"
#include "core/editing/controlsurface/HardwareControllerHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/services/constants/PropNames.h"

namespace
{
const std::uint32_t kControlSurfaceSessionClassId = 0x420010u;

// A new object of the type, registered, with the given creation flags; null on failure.
CSmartPtr<IZObject> NewSessionContent(IDataManager& io_repository, ZObjectType in_type, std::uint32_t in_creationFlags,
                                      const CStdStr<wchar_t>& in_name)
{
    CSmartPtr<IZObject> object;
    object.Attach(io_repository.CreateObject(in_type, 0, GUID{}, in_creationFlags));
    if (object)
        object->SetName(in_name);
    return object;
}
} // namespace

ZControlSurfaceSession::ZControlSurfaceSession(std::uint32_t in_creationFlags)
    : Base(&kControlSurfaceSessionClassId, in_creationFlags)
{
}

void ZControlSurfaceSession::InitNewObject()
{
    if (IDataManager* pRepository = IDataManager::Get())
    {
        struct DefaultGroup
        {
            const wchar_t* pszName;
            std::int16_t type;
        };
        static const DefaultGroup s_groups[] = {
            {L"Global", IZControlSurfaceBindingGroup::GroupType_Global},
            {L"Current Selection", IZControlSurfaceBindingGroup::GroupType_CurrentSelection},
            {L"View Groups", IZControlSurfaceBindingGroup::GroupType_ViewGroups},
        };
        // The content shares the session's life: a temporary session makes temporary content,
        // which records no undo and sends no notification.
        const std::uint32_t creationFlags = GetCreationFlags();
        CSmartPtr<IZObject> selection;
        for (const DefaultGroup& group : s_groups)
        {
            CSmartPtr<IZObject> object = NewSessionContent(*pRepository, ZObjectType_ControlSurfaceBindingGroup,
                                                           creationFlags, group.pszName);
            if (!object)
                continue;
            object->SetValue(PropertyDescriptor(GUID{}, PropNames::GroupType), za::Variant(group.type));
            AddChild(object.Get());
            if (group.type == IZControlSurfaceBindingGroup::GroupType_CurrentSelection)
                selection = object;
        }
        CSmartPtr<IZObject> binding = NewSessionContent(*pRepository, ZObjectType_ControlSurfaceBinding, creationFlags,
                                                        StringHelp::Localize(L"Binding"));
        if (binding)
        {
            binding->SetValue(PropertyDescriptor(GUID{}, PropNames::TargetName), za::Variant(L"PassMidiNote"));
            binding->SetValue(PropertyDescriptor(GUID{}, PropNames::TargetType), za::Variant(std::int16_t(1)));
            if (selection)
                selection->AddChild(binding.Get());
        }
    }
    Base::InitNewObject();
}

bool ZControlSurfaceSession::CanAddChild(IZObject* in_pChild) const
{
    if (!in_pChild || in_pChild == this)
        return false;
    for (const IZObject* pAncestor = GetParent(); pAncestor; pAncestor = pAncestor->GetParent())
        if (pAncestor == in_pChild)
            return false;
    return HardwareControllerHelpers::GetGroupType(in_pChild) != IZControlSurfaceBindingGroup::kGroupTypeRefusedBySession;
}
