#include "core/audiofiles/ImportValueHelpers.h"

#include <string>

#include "base/fs/InternalPath.h"
#include "base/strings/GuidText.h"
#include "base/strings/WideFormat.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/plugins/PluginProperty.h"

za::Variant ImportValueHelpers::ToVariant(const DvVariant& in_value)
{
    switch (in_value.GetType())
    {
    case DvVariant::TypeUint8: return za::Variant(in_value.GetUint8());
    case DvVariant::TypeUint16: return za::Variant(in_value.GetUint16());
    case DvVariant::TypeUint32: return za::Variant(in_value.GetUint32());
    case DvVariant::TypeUint64: return za::Variant(in_value.GetUint64());
    case DvVariant::TypeInt8: return za::Variant(in_value.GetInt8());
    case DvVariant::TypeInt16: return za::Variant(in_value.GetInt16());
    case DvVariant::TypeInt32: return za::Variant(in_value.GetInt32());
    case DvVariant::TypeInt64: return za::Variant(in_value.GetInt64());
    case DvVariant::TypeReal32: return za::Variant(in_value.GetReal32());
    case DvVariant::TypeReal64: return za::Variant(in_value.GetReal64());
    case DvVariant::TypeBool: return za::Variant(in_value.GetBool());
    case DvVariant::TypeString:
    {
        const char* pszText = in_value.GetString();
        return za::Variant(Utf8ToWideString(pszText, std::char_traits<char>::length(pszText)).c_str());
    }
    case DvVariant::TypeWString:
    {
        const std::wstring* pText = in_value.GetWString();
        return za::Variant(pText ? pText->c_str() : L"");
    }
    default: return za::Variant();
    }
}

CStdStr<wchar_t> ImportValueHelpers::ToText(const za::Variant& in_value)
{
    if (in_value.m_vt == za::VT_EMPTY)
        return CStdStr<wchar_t>();
    za::Variant text(in_value);
    if (!za::VariantChangeType(text, za::VT_BSTR))
        return CStdStr<wchar_t>();
    return text.Text();
}

CStdStr<wchar_t> ImportValueHelpers::ToText(const DvVariant& in_value)
{
    if (const DV::ZorrinAuthoringAPI::DvGuid* pGuid = in_value.GetGuid())
        return StringHelp::ConvertDvGuidToString(*pGuid);
    return ToText(ToVariant(in_value));
}

const PluginInfo* ImportValueHelpers::FindClassDescription(const IZObject* in_pObject)
{
    if (!in_pObject || !PluginMgr::m_pInstance)
        return nullptr;
    return PluginMgr::m_pInstance->GetPluginInfo(in_pObject->GetClassId());
}

CSmartPtr<IZObject> ImportValueHelpers::ResolveTarget(const CStdStr<wchar_t>& in_text)
{
    CSmartPtr<IZObject> target;
    if (in_text.size() >= 2 && in_text.front() == L'{' && in_text.back() == L'}')
    {
        const GUID guid = StringHelp::ConvertStringToDvGuid(in_text);
        IDataManager* pRepository = IDataManager::Get();
        // A malformed GUID reads as the null GUID, which names no object.
        if (pRepository && !(guid == GUID{}))
            target.Attach(pRepository->GetObject(guid));
        return target;
    }
    // Borrowed from the repository: the smart pointer takes a reference of its own.
    target = ZObjectHelpers::GetObjectFromPath(za::InternalPath(in_text));
    return target;
}

bool ImportValueHelpers::SetResolvedReference(IZObject& io_object, const PluginProperty& in_reference,
                                              const ROString& in_name, IZObject* in_pTarget,
                                              const CStdStr<wchar_t>& in_valueText,
                                              std::vector<CStdStr<wchar_t>>& io_messages)
{
    if (!in_pTarget)
    {
        io_messages.emplace_back(za::FormatWide(L"Reference to '{0}' can't resolve to an object in project.",
                                                std::wstring(in_valueText)));
        return false;
    }
    const std::wstring referenceName = CStdStr<wchar_t>(std::string(in_name.c_str()));
    // The object's own check can still refuse what the declaration accepts; that is no success.
    if (!in_reference.IsObjectValid(in_pTarget, &io_object) ||
        !io_object.SetReference(PropertyDescriptor(GUID{}, in_name), in_pTarget->GetGuid(), in_pTarget->GetName()))
    {
        io_messages.emplace_back(za::FormatWide(L"Object '{0}' is incompatible with reference '{1}'",
                                                std::wstring(in_pTarget->GetName()), referenceName));
        return false;
    }
    return true;
}
