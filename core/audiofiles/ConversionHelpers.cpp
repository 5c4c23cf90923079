#include "core/audiofiles/ConversionHelpers.h"

#include "base/strings/NumberText.h"
#include "base/strings/WideFormat.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IConversionAware.h"
#include "core/objectmodel/IZConversion.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/services/constants/PropNames.h"

namespace
{
// The settings the object's "Conversion" reference names; null when it names none or an object
// that is no conversion settings.
IZConversion* NamedConversion(const IZObject* in_pObject)
{
    static const ROString s_conversion("Conversion");
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, PropertyDescriptor(GUID{}, s_conversion));
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    // The repository keeps the object alive.
    return dynamic_cast<IZConversion*>(target.Get());
}

CStdStr<wchar_t> ConversionNameOf(IZConversion* in_pConversion)
{
    const auto* pObject = dynamic_cast<const IZObject*>(in_pConversion);
    return pObject ? pObject->GetName() : CStdStr<wchar_t>();
}

void SetConversionMessage(CStdStr<wchar_t>* io_pMessage, const std::wstring& in_text)
{
    if (io_pMessage)
        *io_pMessage = in_text.c_str();
}
} // namespace

std::uint32_t ConversionHelpers::GetConversionHashFromFileName(const CStdStr<wchar_t>& in_fileName)
{
    constexpr std::size_t kDigits = 8;
    const std::size_t dot = in_fileName.rfind(L'.');
    if (in_fileName.empty() || dot == CStdStr<wchar_t>::npos || dot < kDigits)
        return 0;
    std::uint32_t hash = 0;
    CStdStr<wchar_t> digits(L"0x");
    digits += in_fileName.substr(dot - kDigits, kDigits);
    if (!StringHelp::HexStringToUInt32(digits, hash))
        return 0;
    return hash;
}

IZConversion* ConversionHelpers::GetEffectiveConversion(const IZObject* in_pObject, const GUID& in_platform,
                                                        CSmartPtr<IZObject>& out_object)
{
    out_object = nullptr;
    if (!in_pObject)
        return nullptr;
    const IZObject* pSource = in_pObject->GetSourceOfOverride(PropertyDescriptor(in_platform, PropNames::OverrideConversion));
    if (!pSource)
        pSource = in_pObject;
    const auto* pAware = dynamic_cast<const IConversionAware*>(pSource);
    if (!pAware)
        return nullptr;
    pAware->GetConversion(out_object);
    auto* pConversion = dynamic_cast<IZConversion*>(out_object.Get());
    if (!pConversion)
        out_object = nullptr;
    return pConversion;
}

IZConversion* ConversionHelpers::GetEffectiveConversion(const IZObject* in_pObject, CStdStr<wchar_t>* io_pMessage,
                                                        bool in_bFallback)
{
    if (!in_pObject)
        return nullptr;
    const PropertyDescriptor overrideConversion(GUID{}, PropNames::OverrideConversion);
    const IZObject* pSource = in_pObject->GetSourceOfOverride(overrideConversion);
    if (!pSource)
        return nullptr;
    if (IZConversion* pConversion = NamedConversion(pSource))
        return pConversion;
    if (!in_bFallback)
        return nullptr;

    const std::wstring objectName = in_pObject->GetName().c_str();
    for (const IZObject* pCurrent = pSource;
         pCurrent->GetParent() && pCurrent->GetParent()->HasProperty(PropNames::OverrideConversion);)
    {
        const IZObject* pAbove = pCurrent->GetParent()->GetSourceOfOverride(overrideConversion);
        if (!pAbove)
            break;
        if (IZConversion* pConversion = NamedConversion(pAbove))
        {
            SetConversionMessage(io_pMessage,
                                 za::FormatWide(L"No Conversion Settings found for '{0}'.  Using the Conversion "
                                                L"Settings '{1}' found in the parent '{2}'.",
                                                objectName, std::wstring(ConversionNameOf(pConversion).c_str()),
                                                std::wstring(pAbove->GetName().c_str())));
            return pConversion;
        }
        pCurrent = pAbove;
    }

    const ProjectManager* pProjects = ProjectManager::m_pInstance;
    const IZProject* pProject = pProjects ? pProjects->GetProject() : nullptr;
    if (!pProject)
        return nullptr;
    if (const CSmartPtr<IObjectReference> ref = pProject->GetDefaultConversion())
    {
        CSmartPtr<IZObject> target;
        ref->GetTarget(target);
        if (auto* pConversion = dynamic_cast<IZConversion*>(target.Get()))
        {
            SetConversionMessage(io_pMessage, za::FormatWide(L"No Conversion Settings found for '{0}'.  Using the "
                                                             L"Project Default Conversion Settings '{1}'.",
                                                             objectName,
                                                             std::wstring(target->GetName().c_str())));
            return pConversion;
        }
    }
    const CSmartPtr<IZObject> factory = pProject->GetFactoryDefaultConversion();
    auto* pConversion = dynamic_cast<IZConversion*>(factory.Get());
    if (pConversion)
        SetConversionMessage(io_pMessage,
                             za::FormatWide(L"No Conversion Settings found for '{0}'.  Using factory default "
                                            L"Conversion Settings.",
                                            objectName));
    return pConversion;
}

void ConversionHelpers::GetNonOverrideObjectsUnder(IZObject* in_pObject, ZObjectType in_type,
                                                   std::vector<IZObject*>& io_objects)
{
    if (!in_pObject)
        return;
    if (in_pObject->GetType() == in_type)
    {
        io_objects.push_back(in_pObject);
        return;
    }
    for (IZObject* pChild : in_pObject->GetChildList())
    {
        za::Variant value;
        if (pChild->GetValue(PropertyDescriptor(GUID{}, PropNames::OverrideConversion), value) &&
            value.m_vt != za::VT_EMPTY && value.m_value.ui1 == 0)
            GetNonOverrideObjectsUnder(pChild, in_type, io_objects);
    }
}

void ConversionHelpers::GetObjectsUsingConversion(IZConversion* in_pConversion, ZObjectType in_type,
                                                  std::vector<IZObject*>& io_objects)
{
    const auto* pObject = dynamic_cast<const IZObject*>(in_pConversion);
    if (!pObject)
        return;
    if (!pObject->IsReferenceable())
    {
        GetNonOverrideObjectsUnder(pObject->GetOwner(), in_type, io_objects);
        return;
    }
    static const ROString s_conversion("Conversion");
    IDataManager* pRepository = IDataManager::Get();
    IObjectReferenceMgr* pReferences = pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
    if (!pReferences)
        return;
    std::vector<CSmartPtr<IObjectReference>> refs;
    pReferences->GetReferencesTo(pObject, refs, ReferenceKind::Named, s_conversion);
    for (const CSmartPtr<IObjectReference>& ref : refs)
        if (IObjectReferenceOwner* pOwner = ref->GetReferenceOwner())
            GetNonOverrideObjectsUnder(pOwner->GetOwnerObject(), in_type, io_objects);
}
