#pragma once
// Questions about the plug-in objects of the data model.
#include <cstdint>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/services/plugins/ALPluginInfo.h"

class IObjectReference;
class IPlugin;
class IZObject;

class PluginHelpers
{
public:
    // True for source plug-ins, effects, plug-in inner objects and audio devices; false for every
    // other type, conversion plug-ins included.
    static bool IsPluginType(ZObjectType in_type);
    // True for an object of a plug-in type; false for none.
    static bool IsPluginZObject(const IZObject* in_pObject);
    // 0xFFFFFFFF for no object; the plug-in's class id for a plug-in object; otherwise the class
    // id of the object's type when in_bTypeClassId, else 0.
    static std::uint32_t GetClassID(const IZObject* in_pObject, bool in_bTypeClassId);
    // Clears the output, then GetClassID of each object in order.
    static void GetClassIDVector(const std::vector<IZObject*>& in_objects, bool in_bTypeClassId,
                                 std::vector<std::uint32_t>& out_classIds);
    // False for none; whether the object holds an instance of its plug-in.
    static bool IsPluginInstalled(const IPlugin* in_pPlugin);
    // False for none or a class id the registry does not describe; else whether the description
    // supports the project platform (the platform's base platform).
    static bool PlatformSupported(const IPlugin* in_pPlugin, const DV::ZorrinAuthoringAPI::DvGuid& in_platform);
    // False in the same cases, and for a capability that is not a boolean; else the description's
    // capability on the platform.
    static bool GetPluginCapability(const IPlugin* in_pPlugin, const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                    ALPluginInfo::PlatformProperty in_eCapability);
    // Appends the names of the class's value properties (not its references), then stably sorts
    // the whole output by display index (none counts as -1). Output untouched without a
    // description.
    static void GetSortedProperties(std::uint32_t in_classId, std::vector<ROString>& io_names);
    // The plug-in's name for reports: the class id in decimal when its company id is 64 to 255
    // (the low 16 bits, read as signed, between 1024 and 4095), else the plug-in's name. Empty
    // for an object that is no plug-in or conversion plug-in.
    static CStdStr<wchar_t> GetAnonymousPluginName(const IZObject* in_pObject);

    // --- Mixer plug-ins of busses ---
    // From the object up through its parents, the first mixing bus's "Mixer" reference of the
    // platform, with that bus in out_bus. Null (out_bus untouched) when there is no mixing bus
    // or the first one has no mixer: no further bus is searched.
    static CSmartPtr<IObjectReference> GetMixerPluginFromParentBus(IZObject* in_pObject,
                                                                   const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                                                   CSmartPtr<IZObject>& out_bus);
    // The mixer that the object's output is mixed by: searched from the object's output bus,
    // or for a mixing bus from its parent. Null for null, for a bus that does not mix and when
    // no mixer is found.
    static CSmartPtr<IObjectReference> GetMixerPlugin(IZObject* in_pObject,
                                                      const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                                      CSmartPtr<IZObject>& out_bus);
    // The attachment that the mixer found by GetMixerPlugin keeps on the object; null when there
    // is no mixer. See the class-id form.
    static CSmartPtr<IZObject> GetMixerPluginAttachment(IZObject* in_pObject,
                                                        const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                                        CSmartPtr<IZObject>& out_bus, bool in_bCreate);
    // The object's "AttachableMixerInput" of the platform when it is an object of the mixer's
    // attachment class with the link state of the bus's "Mixer". Otherwise, when in_bCreate and
    // no undo or redo runs, a new copy of the project's template of that class becomes the
    // reference (recorded only inside an open undo group) and is returned. Null without a
    // project, an object, a mixer description, an attachment class or a template, and when the
    // object takes the setting from another object.
    static CSmartPtr<IZObject> GetMixerPluginAttachment(std::uint32_t in_mixerClassId, IZObject* in_pObject,
                                                        const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                                        IZObject* in_pBus, bool in_bCreate);
    // The class id of the mixer-input plug-in that the mixer's description declares as
    // attachable ("AttachableMixerInput"); 0 when there is none.
    static std::uint32_t GetMixerInputClassID(std::uint32_t in_mixerClassId);
    // The class id of the mixer plug-in a "Mixer" reference points at: its target's, else the
    // one it recorded; 0 when neither is known.
    static std::uint32_t GetReferencedPluginClassID(IObjectReference* in_pRef);
};
