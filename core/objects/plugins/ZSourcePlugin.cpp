#include "core/objects/plugins/ZSourcePlugin.h"

#include <string>
#include <vector>

#include "base/strings/DisplayText.h"
#include "base/strings/TextEdit.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
// The type's own class id: the object type's properties until the plug-in's class is set.
const std::uint32_t& SourcePluginTypeClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_SourcePlugin)->ClassId();
    return s_classId;
}
} // namespace

ZSourcePlugin::ZSourcePlugin(std::uint32_t in_creationFlags) : Base(&SourcePluginTypeClassId(), in_creationFlags) {}

bool ZSourcePlugin::GetDurationRange(double& out_min, double& out_max)
{
    IPluginBridge* pBridge = GetPluginBridge();
    return pBridge && pBridge->QuerySourceDurationRange(out_min, out_max);
}

bool ZSourcePlugin::InitPlugin(const std::uint32_t& in_classId, IZObject* in_pParent, std::uint32_t)
{
    const CSmartPtr<IZObject> hold(this);
    if (!CheckPluginOnLoad(in_classId, CStdStr<wchar_t>()))
        return false;
    CStdStr<wchar_t> registered;
    if (PluginMgr* pPlugins = PluginMgr::m_pInstance)
        if (PluginInfo* pInfo = pPlugins->GetPluginInfo(in_classId & ~0xFu))
            registered = pInfo->Name();
    std::vector<CStdStr<wchar_t>> parts;
    StringHelp::SplitString(registered, L'/', parts);
    SetName(MakeNameUniqueUnder(parts.empty() ? CStdStr<wchar_t>() : parts.back(), in_pParent));
    return true;
}

CStdStr<wchar_t> ZSourcePlugin::MakeNameUniqueUnder(const CStdStr<wchar_t>& in_name, const IZObject* in_pParent) const
{
    CStdStr<wchar_t> base = ObjectName::ValidateNameLength(in_name);
    ObjectName::AutoFixNameCharacters(GetType(), base);
    const CStdStr<wchar_t> stem = StringHelp::RemoveUnderscoreDigitAtTheEnd(base);
    CStdStr<wchar_t> name = base;
    for (std::uint32_t counter = 1;; ++counter)
    {
        const ObjectName::NameValidationResult result =
            ObjectName::ValidateObjectName(GetType(), name, in_pParent, this, true);
        if (result != ObjectName::NameConflict && result != ObjectName::ReservedName)
            return name;
        name = stem + L"_" + CStdStr<wchar_t>(std::to_wstring(counter).c_str());
    }
}

bool ZSourcePlugin::CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName)
{
    return TakePluginOnLoad(in_classId, in_pluginName, true, "SourcePluginNotInstalled");
}

bool ZSourcePlugin::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!dynamic_cast<ZSourcePlugin*>(in_pTarget))
        return false;
    return Base::CopyTo(in_pTarget, in_bWithChildren);
}
