#include "core/repository/helpers/ZObjectPropertyAccess.h"

#include "base/strings/Utf8.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IZModifier.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/project/IProjectManager.h"
#include "core/services/plugins/PluginHelpers.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
constexpr std::uint32_t kHiddenFlag = 0x10;

GUID CurrentPlatform()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
}

std::uint32_t CurrentLanguage()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentLanguageID() : 0;
}

bool HasProperty(const ZObjectSmartPtr& in_object, const ROString& in_name)
{
    return in_object && in_object->HasProperty(in_name);
}

const ROString& MinName()
{
    static const ROString s_name("Min");
    return s_name;
}

const ROString& MaxName()
{
    static const ROString s_name("Max");
    return s_name;
}

bool ReadReal(const IZObject* in_pObject, const PropertyDescriptor& in_desc, double& out_value)
{
    za::Variant value;
    if (!in_pObject->GetValue(in_desc, value) || !za::VariantChangeType(value, za::VT_R8))
        return false;
    out_value = value.m_value.r8;
    return true;
}

bool IsHidden(const PluginProperty* in_pDeclaration)
{
    return (in_pDeclaration->Flags() & kHiddenFlag) != 0;
}

IZObject* SourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_desc,
                           std::vector<const IZObject*>* io_pMet, bool in_bStopAtAncestor)
{
    static const ROString s_mixerInput("OverrideAttachableMixerInput");
    static const ROString s_output("OverrideOutput");
    za::Variant value;
    if (!in_pObject || !in_pObject->GetValue(in_desc, value))
        return nullptr;
    if (io_pMet)
        io_pMet->push_back(in_pObject);
    const bool bMixerInput = in_desc.name == s_mixerInput;
    const PropertyDescriptor output(in_desc.platform, s_output);
    // The mixer input follows the output: an object that decides its output decides its input.
    if (bMixerInput && ZObjectHelpers::IsSourceOfOverride(in_pObject, output))
        return const_cast<IZObject*>(in_pObject);
    const IZObject* pCurrent = in_pObject;
    const IZObject* pWalk = in_pObject;
    bool bRead = true;
    for (;;)
    {
        if (bRead && (value.m_vt == za::VT_EMPTY || value.m_value.ui1 != 0))
            return const_cast<IZObject*>(pCurrent);
        const ZObjectType type = pWalk->GetType();
        if (type == ZObjectType_MusicClip || type == ZObjectType_MusicClipMidi || type == ZObjectType_MusicEventCue)
        {
            const IZObject* pSequence = pWalk->GetOwner();
            pWalk = pSequence ? pSequence->GetOwner() : nullptr;
        }
        else
        {
            pWalk = pWalk->GetParent();
        }
        if (!pWalk)
            return const_cast<IZObject*>(pCurrent);
        value = za::Variant();
        bRead = pWalk->GetValue(in_desc, value);
        if (bRead)
        {
            if (in_bStopAtAncestor)
                return nullptr;
            if (io_pMet)
                io_pMet->push_back(pWalk);
            pCurrent = pWalk;
        }
        if (bMixerInput && ZObjectHelpers::IsSourceOfOverride(pWalk, output))
            return const_cast<IZObject*>(pCurrent);
    }
}
} // namespace

template <>
CStdStr<wchar_t> ZObjectHelpers::GetValue<CStdStr<wchar_t>>(const IPropertySet* in_pSet, const ROString& in_name,
                                                            const GUID& in_platform)
{
    za::Variant value;
    if (!in_pSet->GetValue(PropertyDescriptor(in_platform, in_name), value))
        return {};
    if (value.m_vt != za::VT_BSTR && !za::VariantChangeType(value, za::VT_BSTR))
        return {};
    return CStdStr<wchar_t>(value.Text());
}

template <>
CStdStr<wchar_t> ZObjectHelpers::GetValue<CStdStr<wchar_t>>(const IPropertySet* in_pSet, const ROString& in_name,
                                                            PropertyDescriptor& io_desc)
{
    io_desc.name = in_name;
    return GetValue<CStdStr<wchar_t>>(in_pSet, in_name, io_desc.platform);
}

bool ZObjectHelpers::GetValue(const IZObject* in_pObject, const ROString& in_name, za::Variant& out_value)
{
    za::Variant value;
    if (!in_pObject->GetValue(PropertyDescriptor(CurrentPlatform(), in_name), value))
        return false;
    out_value = value;
    return true;
}

bool ZObjectHelpers::GetBool(const IZObject* in_pObject, const ROString& in_name, bool& out_value)
{
    za::Variant value;
    if (!GetValue(in_pObject, in_name, value))
        return false;
    out_value = value.m_value.ui1 != 0;
    return true;
}

bool ZObjectHelpers::GetINT32(const IZObject* in_pObject, const ROString& in_name, std::int32_t& out_value)
{
    za::Variant value;
    if (!GetValue(in_pObject, in_name, value))
        return false;
    out_value = static_cast<std::int32_t>(value.m_value.bits & 0xFFFFFFFFu);
    return true;
}

bool ZObjectHelpers::GetCommonValue(const ROString& in_name, const GUID& in_platform,
                                    const std::vector<ZObjectSmartPtr>& in_objects, za::Variant& out_value)
{
    const PropertyDescriptor desc(in_platform, in_name);
    auto it = in_objects.begin();
    while (it != in_objects.end() && !HasProperty(*it, in_name))
        ++it;
    if (it == in_objects.end())
        return false;
    za::Variant first;
    if (!(*it)->GetValue(desc, first))
        return false;
    for (++it; it != in_objects.end(); ++it)
    {
        if (!HasProperty(*it, in_name))
            continue;
        za::Variant other;
        (*it)->GetValue(desc, other);
        if (!(other == first))
        {
            out_value = za::Variant();
            return true;
        }
    }
    out_value = first;
    return true;
}

bool ZObjectHelpers::GetFirstValue(const ROString& in_name, const std::vector<ZObjectSmartPtr>& in_objects,
                                   const GUID& in_platform, za::Variant& out_value, std::size_t& out_position)
{
    for (std::size_t u = 0; u < in_objects.size(); ++u)
    {
        if (!HasProperty(in_objects[u], in_name))
            continue;
        out_position = u;
        return in_objects[u]->GetValue(PropertyDescriptor(in_platform, in_name), out_value);
    }
    return false;
}

ZObjectSmartPtr ZObjectHelpers::GetFirstObjectWithProperty(const ROString& in_name,
                                                           const std::vector<ZObjectSmartPtr>& in_objects)
{
    ZObjectSmartPtr firstHidden;
    for (const ZObjectSmartPtr& object : in_objects)
    {
        const PluginProperty* pDeclaration = object ? object->GetPluginProperty(in_name) : nullptr;
        if (!pDeclaration)
            continue;
        if (!IsHidden(pDeclaration))
            return object;
        if (!firstHidden)
            firstHidden = object;
    }
    return firstHidden;
}

bool ZObjectHelpers::GetFirstPropertyType(const std::vector<ZObjectSmartPtr>& in_objects, const ROString& in_name,
                                          za::VariantType& out_type)
{
    const ZObjectSmartPtr object = GetFirstObjectWithProperty(in_name, in_objects);
    return object && object->GetValueType(in_name, out_type);
}

CStdStr<wchar_t> ZObjectHelpers::DisplayNameForProp(const std::vector<ZObjectSmartPtr>& in_objects,
                                                    const ROString& in_name)
{
    for (const ZObjectSmartPtr& object : in_objects)
        if (HasProperty(object, in_name))
            return object->GetDisplayName(in_name);
    return CStdStr<wchar_t>(std::string(in_name.c_str()));
}

bool ZObjectHelpers::IsPropertyVisible(const IPropertySet* in_pSet, const ROString& in_name)
{
    static const ROString s_show("Show");
    if (!in_pSet)
        return false;
    const PluginProperty* pDeclaration = in_pSet->GetPluginProperty(in_name);
    const IZObject* pObject = in_pSet->AsObject();
    if (pDeclaration && pObject && pObject->GetType() != ZObjectType_MultiObject &&
        !pDeclaration->EvaluateAction(const_cast<IZObject*>(pObject), PropertyDescriptor(GUID{}, in_name), s_show))
        return false;
    std::uint32_t flags = 0;
    return in_pSet->GetPropertyFlags(in_name, flags) && (flags & kHiddenFlag) == 0;
}

bool ZObjectHelpers::IsPropertyVisible(const std::vector<ZObjectSmartPtr>& in_objects, const ROString& in_name)
{
    for (const ZObjectSmartPtr& object : in_objects)
        if (IsPropertyVisible(object.Get(), in_name))
            return true;
    return false;
}

void ZObjectHelpers::FillPropertyNamesUnion(const std::vector<ZObjectSmartPtr>& in_objects,
                                            PluginPropertyMap& io_properties)
{
    for (const ZObjectSmartPtr& object : in_objects)
    {
        if (!object)
            continue;
        InsertPropertiesInto(object->GetClassInfo().classId, io_properties);
        // Plug-in objects and inner objects also declare the properties of their own class.
        switch (object->GetType())
        {
        case ZObjectType_SourcePlugin:
        case ZObjectType_Effect:
        case ZObjectType_AudioDevice:
        case ZObjectType_PluginInnerObject:
            InsertPropertiesInto(object->GetClassId(), io_properties);
            break;
        default:
            InsertPropertiesInto(0, io_properties);
            break;
        }
    }
}

void ZObjectHelpers::InsertPropertiesInto(std::uint32_t in_classId, PluginPropertyMap& io_properties)
{
    const PluginInfo* pInfo = PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(in_classId) : nullptr;
    if (!pInfo)
        return;
    // References too: a selection mirrors its common reference targets as it does its values.
    for (const auto& [name, declaration] : pInfo->PropertiesAndReferences())
        io_properties.emplace(name, declaration);
}

void ZObjectHelpers::GetPluginInfo(const std::vector<IZObject*>& in_objects, std::vector<PluginInfo*>& io_infos)
{
    if (!PluginMgr::m_pInstance)
        return;
    std::vector<std::uint32_t> classIds;
    PluginHelpers::GetClassIDVector(in_objects, true, classIds);
    PluginMgr::m_pInstance->GetPluginInfoVector(classIds, io_infos);
}

IZObject* ZObjectHelpers::GetSourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_desc,
                                              std::vector<const IZObject*>* io_pMet)
{
    return SourceOfOverride(in_pObject, in_desc, io_pMet, false);
}

bool ZObjectHelpers::IsSourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_desc)
{
    return in_pObject && SourceOfOverride(in_pObject, in_desc, nullptr, true) == in_pObject;
}

void ZObjectHelpers::AddInitialDelayToDuration(const IZObject* in_pObject, const GUID& in_platform, float& io_min,
                                               float& io_max)
{
    static const ROString s_initialDelay("InitialDelay");
    const PropertyDescriptor desc(in_platform, s_initialDelay);
    double delay = 0.0;
    if (!in_pObject || !ReadReal(in_pObject, desc, delay))
        return;
    float offsetMin = 0.0f;
    float offsetMax = 0.0f;
    GetModifier(in_pObject, desc, offsetMin, offsetMax);
    if (io_min > 0.0f)
        io_min += static_cast<float>(delay) + offsetMin;
    if (io_max > 0.0f)
        io_max += static_cast<float>(delay) + offsetMax;
}

bool ZObjectHelpers::GetModifier(const IZObject* in_pObject, const PropertyDescriptor& in_desc, float& out_min,
                                 float& out_max)
{
    out_min = 0.0f;
    out_max = 0.0f;
    const IModifierAware* pAware = in_pObject ? in_pObject->GetModifierAware() : nullptr;
    const IZModifier* pModifier = pAware ? pAware->GetModifier(in_desc, false) : nullptr;
    double low = 0.0;
    double high = 0.0;
    if (!pModifier || !ReadReal(pModifier, PropertyDescriptor(GUID{}, MinName()), low) ||
        !ReadReal(pModifier, PropertyDescriptor(GUID{}, MaxName()), high))
        return false;
    out_min = static_cast<float>(low);
    out_max = static_cast<float>(high);
    return true;
}

bool ZObjectHelpers::GetClampedModifier(const IZObject* in_pObject, const PropertyDescriptor& in_desc, float in_value,
                                        float& out_min, float& out_max)
{
    if (!GetModifier(in_pObject, in_desc, out_min, out_max))
        return false;
    za::Variant lower;
    za::Variant upper;
    if (!in_pObject->GetPropertyRange(in_desc.name, lower, upper) || !za::VariantChangeType(lower, za::VT_R4) ||
        !za::VariantChangeType(upper, za::VT_R4))
        return true;
    if (lower.m_value.r4 > in_value + out_min)
        out_min = lower.m_value.r4 - in_value;
    if (in_value + out_max > upper.m_value.r4)
        out_max = upper.m_value.r4 - in_value;
    return true;
}

bool ZObjectHelpers::SetModifier(IZObject* in_pObject, const PropertyDescriptor& in_desc, float in_min, float in_max)
{
    const IModifierAware* pAware = in_pObject ? in_pObject->GetModifierAware() : nullptr;
    IZModifier* pModifier = pAware ? pAware->GetModifier(in_desc, true) : nullptr;
    if (!pModifier)
        return false;
    pModifier->SetValue(PropertyDescriptor(GUID{}, MinName()), za::Variant(static_cast<double>(in_min)));
    pModifier->SetValue(PropertyDescriptor(GUID{}, MaxName()), za::Variant(static_cast<double>(in_max)));
    return true;
}

std::uint32_t ZObjectHelpers::GetOrGenerateShortID(IZObject* in_pObject)
{
    return in_pObject ? in_pObject->GetShortId(true) : 0;
}

std::uint32_t ZObjectHelpers::GetLanguage(const IZObject* in_pObject)
{
    const auto* pSource = dynamic_cast<const IAudioSourceBase*>(in_pObject);
    return pSource ? pSource->GetLanguageID() : 0;
}

bool ZObjectHelpers::IsPFActive(const IZObject* in_pObject, const GUID& in_platform, std::uint32_t)
{
    if (!in_pObject)
        return false;
    if (!in_pObject->HasInclusion())
        return true;
    return in_pObject->IsIncluded(in_platform, true);
}

void ZObjectHelpers::GetPFActiveChildren(const IZObject* in_pObject, std::set<GUID, GuidLess>& io_children)
{
    if (!in_pObject)
        return;
    const GUID platform = CurrentPlatform();
    const std::uint32_t language = CurrentLanguage();
    for (const IZObject* pChild : in_pObject->GetChildList())
        if (IsPFActive(pChild, platform, language))
            io_children.insert(pChild->GetGuid());
}
