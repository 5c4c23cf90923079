#include "core/audiofiles/SourcePluginCreation.h"

#include "base/data/Variant.h"
#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/objects/plugins/IZSourcePlugin.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/constants/PropNames.h"

namespace
{
CSmartPtr<IZObject> NewObject(ZObjectType in_type)
{
    CSmartPtr<IZObject> object;
    if (IDataManager* pData = IDataManager::Get())
        object.Attach(pData->CreateObject(in_type, 0, GUID{}, 0));
    return object;
}

// A modulator of the type named "<type name> (Custom)", kept in the project's modulators.
CSmartPtr<IZObject> NewCustomModulator(ZObjectType in_type)
{
    CSmartPtr<IZObject> modulator = NewObject(in_type);
    if (!modulator)
        return modulator;
    CStdStr<wchar_t> name = ZObjectHelpers::GetObjectTypeName(in_type, false);
    name += L" (Custom)";
    modulator->SetName(StringHelp::Localize(name.c_str()));
    if (IProjectManager::m_pInstance)
        IProjectManager::m_pInstance->AddToDefaultWorkUnit(modulator.Get());
    return modulator;
}

// Drives the source's property by a new custom modulator of the type; the control, when made.
CSmartPtr<IZParamControl> DriveByModulator(IZObject* in_pSource, ZObjectType in_modulatorType,
                                           const ROString& in_property)
{
    CSmartPtr<IZParamControl> control;
    const CSmartPtr<IZObject> modulator = NewCustomModulator(in_modulatorType);
    if (!modulator)
        return control;
    if (in_modulatorType == ZObjectType_ModulatorEnvelope)
        modulator->SetValue(PropertyDescriptor(GUID{}, PropNames::EnvelopeAttackTime), za::Variant(0.01));
    control.Attach(AudioSourcesHelpers::CreateParamControl(modulator->GetGuid(), in_pSource->GetGuid(), in_property));
    return control;
}
} // namespace

IZParamControl* AudioSourcesHelpers::CreateParamControl(const GUID& in_input, const GUID& in_owner,
                                                        const ROString& in_property)
{
    CSmartPtr<IZObject> object = NewObject(ZObjectType_RTPC);
    auto* pControl = dynamic_cast<IZParamControl*>(object.Get());
    if (!pControl)
        return nullptr;
    pControl->SetControlInput(in_input, 1);
    if (!pControl->SetAssignment(in_owner, in_property))
    {
        object->Delete();
        return nullptr;
    }
    pControl->AddRef();
    return pControl;
}

IAudioSourceBase* AudioSourcesHelpers::CreateSourcePlugin(std::uint32_t in_pluginId, IZObject* in_pParent,
                                                          std::uint32_t in_language)
{
    AutoComplexUndo group;
    group.Open(nullptr);
    CSmartPtr<IZObject> object;
    if (in_pluginId == kExternalSourcePluginId)
        object = NewObject(ZObjectType_ExternalSource);
    else
    {
        object = NewObject(ZObjectType_SourcePlugin);
        auto* pPlugin = dynamic_cast<IZSourcePlugin*>(object.Get());
        if (pPlugin && pPlugin->InitPlugin(in_pluginId, in_pParent, 0))
        {
            static const ROString s_outputLevel("OutputLevel");
            static const ROString s_driverA("DriverA");
            if (in_pluginId == kEnvelopeDrivenPluginIdA || in_pluginId == kEnvelopeDrivenPluginIdB)
                DriveByModulator(object.Get(), ZObjectType_ModulatorEnvelope, s_outputLevel);
            else if (in_pluginId == kTimeDrivenPluginId)
            {
                const CSmartPtr<IZParamControl> control =
                    DriveByModulator(object.Get(), ZObjectType_ModulatorTime, s_driverA);
                CSmartPtr<IZObject> curve = NewObject(ZObjectType_Curve);
                auto* pCurve = dynamic_cast<IZCurve*>(curve.Get());
                if (control && pCurve && pCurve->InitDefault(0.0, 1.0, 1.0, 1.0))
                    control->SetCurve(curve.Get());
            }
        }
        else if (pPlugin)
        {
            // A plug-in that is not installed gives no source.
            pPlugin->Delete();
            object = nullptr;
        }
    }
    auto* pSource = dynamic_cast<IAudioSourceBase*>(object.Get());
    if (pSource)
    {
        pSource->PushStateFlags(IPropertySet::State_UndoOff);
        pSource->SetLanguageID(in_language);
        pSource->PopStateFlags(IPropertySet::State_UndoOff);
        if (in_pParent)
            in_pParent->AddChild(pSource);
        pSource->AddRef();
    }
    group.Close(StringHelp::Localize(L"Add Source").c_str());
    return pSource;
}
