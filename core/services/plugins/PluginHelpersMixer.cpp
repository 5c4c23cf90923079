// The mixer plug-ins of busses and the attachments they keep on the objects they mix.
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/busses/BusHelpers.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/plugins/PluginHelpers.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
struct MixerNames
{
    ROString mixer{"Mixer"};
    ROString attachment{"AttachableMixerInput"};
    ROString overrideAttachment{"OverrideAttachableMixerInput"};
};

const MixerNames& MixerN()
{
    static const MixerNames s_names;
    return s_names;
}

// A reference that names a target (a cleared one names the null GUID).
bool NamesTarget(const CSmartPtr<IObjectReference>& in_ref)
{
    return in_ref && !(in_ref->GetTargetGuid() == GUID{});
}

// While no undo group is open the attachment is made without undo and without marking the object
// modified: it is a by-product of reading, not an edit. Inside a group it is part of the edit.
class QuietUnlessGrouped
{
public:
    explicit QuietUnlessGrouped(IZObject& io_object) : m_object(io_object)
    {
        m_pUndo = IUndoMgr::m_instance;
        m_bQuiet = !m_pUndo || (m_pUndo->GetState() & IUndoMgr::State_GroupOpen) == 0;
        if (!m_bQuiet)
            return;
        if (m_pUndo)
            m_pUndo->SuspendRecording(false);
        m_object.PushStateFlags(kQuietStates);
    }
    ~QuietUnlessGrouped()
    {
        if (!m_bQuiet)
            return;
        m_object.PopStateFlags(kQuietStates);
        if (m_pUndo)
            m_pUndo->SuspendRecording(true);
    }
    QuietUnlessGrouped(const QuietUnlessGrouped&) = delete;
    QuietUnlessGrouped& operator=(const QuietUnlessGrouped&) = delete;

private:
    static constexpr std::uint32_t kQuietStates =
        IPropertySet::State_UndoOff | IPropertySet::State_ModificationTrackingOff;
    IZObject& m_object;
    IUndoMgr* m_pUndo = nullptr;
    bool m_bQuiet = false;
};
} // namespace

CSmartPtr<IObjectReference>
PluginHelpers::GetMixerPluginFromParentBus(IZObject* in_pObject, const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                           CSmartPtr<IZObject>& out_bus)
{
    for (IZObject* pBus = in_pObject; pBus; pBus = pBus->GetParent())
    {
        if (!BusHelpers::IsMixingBus(pBus))
            continue;
        CSmartPtr<IObjectReference> ref;
        pBus->GetReference(ref, PropertyDescriptor(in_platform, MixerN().mixer));
        if (!NamesTarget(ref))
            return {};
        out_bus = pBus;
        return ref;
    }
    return {};
}

CSmartPtr<IObjectReference> PluginHelpers::GetMixerPlugin(IZObject* in_pObject,
                                                          const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                                          CSmartPtr<IZObject>& out_bus)
{
    if (!in_pObject)
        return {};
    IZObject* pStart = nullptr;
    if (!BusHelpers::IsBus(in_pObject))
        pStart = BusHelpers::GetOutputBusWithSourceOfOverride(in_pObject, in_platform);
    else if (BusHelpers::IsMixingBus(in_pObject))
        pStart = in_pObject->GetParent();
    return pStart ? GetMixerPluginFromParentBus(pStart, in_platform, out_bus) : CSmartPtr<IObjectReference>();
}

CSmartPtr<IZObject> PluginHelpers::GetMixerPluginAttachment(IZObject* in_pObject,
                                                            const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                                            CSmartPtr<IZObject>& out_bus, bool in_bCreate)
{
    const CSmartPtr<IObjectReference> mixer = GetMixerPlugin(in_pObject, in_platform, out_bus);
    if (!mixer)
        return {};
    return GetMixerPluginAttachment(GetReferencedPluginClassID(mixer.Get()), in_pObject, in_platform, out_bus.Get(),
                                    in_bCreate);
}

CSmartPtr<IZObject> PluginHelpers::GetMixerPluginAttachment(std::uint32_t in_mixerClassId, IZObject* in_pObject,
                                                            const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                                            IZObject* in_pBus, bool in_bCreate)
{
    IZProject* pProject = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
    if (!pProject || !in_pObject)
        return {};
    const std::uint32_t attachmentClassId = GetMixerInputClassID(in_mixerClassId);
    if (attachmentClassId == 0)
        return {};
    const MixerNames& names = MixerN();
    if (in_pObject->HasProperty(names.overrideAttachment) &&
        !in_pObject->IsSourceOfOverride(PropertyDescriptor(in_platform, names.overrideAttachment)))
        return {};

    const PropertyDescriptor key(in_platform, names.attachment);
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, key);
    const bool bObjectLinked = in_pObject->IsReferenceLinked(key);
    const bool bBusLinked = !in_pBus || in_pBus->IsReferenceLinked(PropertyDescriptor(in_platform, names.mixer));
    CSmartPtr<IZObject> current;
    if (ref)
        ref->GetTarget(current);
    if (current && bObjectLinked == bBusLinked && IsPluginZObject(current.Get()) &&
        GetClassID(current.Get(), false) == attachmentClassId)
        return current;

    IUndoMgr* pUndo = IUndoMgr::m_instance;
    IDataManager* pData = IDataManager::Get();
    if (!in_bCreate || !pData || (pUndo && pUndo->IsBusy()))
        return {};
    const CSmartPtr<IZObject> templateObject = pProject->GetAttachedPlugin(attachmentClassId);
    if (!templateObject)
        return {};
    const CSmartPtr<IZObject> hold(in_pObject);
    const QuietUnlessGrouped quiet(*in_pObject);
    CSmartPtr<IZObject> copy;
    copy.Attach(pData->CopyObject(templateObject.Get(), 0, true, GUID{}, 0, 0, false));
    if (!copy)
        return {};
    if (bObjectLinked != bBusLinked)
        in_pObject->SetReferenceLinked(key, bBusLinked);
    in_pObject->SetReference(key, copy->GetGuid(), copy->GetName());
    return copy;
}

std::uint32_t PluginHelpers::GetMixerInputClassID(std::uint32_t in_mixerClassId)
{
    const PluginInfo* pMixer =
        PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(in_mixerClassId) : nullptr;
    if (!pMixer)
        return 0;
    const auto& attachables = pMixer->GetAttachablePluginInfos();
    const auto it = attachables.find(MixerN().attachment);
    return it != attachables.end() && it->second ? it->second->ClassID() : 0;
}

std::uint32_t PluginHelpers::GetReferencedPluginClassID(IObjectReference* in_pRef)
{
    if (!in_pRef)
        return 0;
    // A reference set through the object model records the class of the target's object type,
    // so the target's own plug-in class comes first.
    CSmartPtr<IZObject> target;
    in_pRef->GetTarget(target);
    const std::uint32_t classId = target ? GetClassID(target.Get(), false) : 0xFFFFFFFFu;
    return classId != 0xFFFFFFFFu && classId != 0 ? classId : in_pRef->GetPluginClassId();
}
