#include "core/audiofiles/PropertyReferenceValueSetter.h"

#include <string>

#include "base/strings/DisplayText.h"
#include "base/strings/NumberText.h"
#include "base/strings/WideFormat.h"
#include "core/audiofiles/ImportValueHelpers.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginProperty.h"

namespace ImportFile
{
namespace
{
std::wstring WideName(const ROString& in_name)
{
    return CStdStr<wchar_t>(std::string(in_name.c_str()));
}
} // namespace

PropertyReferenceValueSetter::PropertyReferenceValueSetter(const ROString& in_name,
                                                           const DV::ZorrinAuthoringAPI::DvVariant& in_value)
    : m_name(in_name), m_value(in_value)
{
}

bool PropertyReferenceValueSetter::Execute(IZObject* in_pObject, std::vector<CStdStr<wchar_t>>& io_messages)
{
    if (!in_pObject)
    {
        io_messages.push_back(StringHelp::Localize(L"No object, cannot assign property or reference"));
        return false;
    }
    const PluginInfo* pDescription = ImportValueHelpers::FindClassDescription(in_pObject);
    if (PluginProperty* pReference = pDescription ? pDescription->Reference(m_name) : nullptr)
    {
        // A GUID value reads as its braced text, so it resolves by GUID.
        const CStdStr<wchar_t> text = ImportValueHelpers::ToText(m_value);
        const CSmartPtr<IZObject> target = ImportValueHelpers::ResolveTarget(text);
        return ImportValueHelpers::SetResolvedReference(*in_pObject, *pReference, m_name, target.Get(), text,
                                                        io_messages);
    }
    if (in_pObject->GetPluginProperty(m_name))
        return SetProperty(*in_pObject, io_messages);
    io_messages.emplace_back(
        za::FormatWide(L"No property or reference named '{0}' exists for this object type.", WideName(m_name)));
    return false;
}

bool PropertyReferenceValueSetter::SetProperty(IZObject& io_object, std::vector<CStdStr<wchar_t>>& io_messages) const
{
    const PluginProperty& property = *io_object.GetPluginProperty(m_name);
    // Flag 0x10 also marks a property that users cannot modify.
    if (property.Flags() & PluginPropertyFlag_Hidden)
    {
        io_messages.emplace_back(za::FormatWide(L"Property '{0}'can't be modified.", WideName(m_name)));
        return false;
    }
    const za::Variant given = ImportValueHelpers::ToVariant(m_value);
    za::Variant value(given);
    if (!za::VariantChangeType(value, property.Type()))
    {
        io_messages.emplace_back(za::FormatWide(L"Property '{0}' value '{1}' can't be converted to correct type ('{2}').",
                                                WideName(m_name), std::wstring(ImportValueHelpers::ToText(given)),
                                                std::wstring(StringHelp::VarTypeToString(property.Type()))));
        return false;
    }
    if (property.Restriction() && !property.Restriction()->IsValid(value))
    {
        io_messages.emplace_back(
            za::FormatWide(L"Property '{0}' value '{1}' is out of range or invalid enumerated value.", WideName(m_name),
                           std::wstring(ImportValueHelpers::ToText(given))));
        return false;
    }
    const PropertyDescriptor key(GUID{}, m_name);
    if (io_object.SetValue(key, value))
        return true;
    // The setter also answers false for a value that is already there, which is no failure.
    za::Variant current;
    if (io_object.GetValue(key, current) && current == value)
        return true;
    io_messages.emplace_back(za::FormatWide(L"Property '{0}' value '{1}' can't be converted to correct type ('{2}').",
                                            WideName(m_name), std::wstring(ImportValueHelpers::ToText(given)),
                                            std::wstring(StringHelp::VarTypeToString(property.Type()))));
    return false;
}

CStdStr<wchar_t> PropertyReferenceValueSetter::Describe() const
{
    CStdStr<wchar_t> text;
    text.Format(L"Set '%s' to '%s'.", WideName(m_name).c_str(),
                ImportValueHelpers::ToText(ImportValueHelpers::ToVariant(m_value)).c_str());
    return text;
}
} // namespace ImportFile
