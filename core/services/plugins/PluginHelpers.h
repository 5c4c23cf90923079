#pragma once
// Questions about the plug-in objects of the data model.
#include <cstdint>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/services/plugins/ALPluginInfo.h"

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
};
