#include "persist/handlers/PropertyListPersistHandler.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/Variant.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidLess.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZObject.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr std::uint32_t kPropertyFlagSupportLink = 0x20;
constexpr std::uint32_t kPropertyFlagControlKinds = 0x0F;

struct PropertyTypeText
{
    za::VariantType type;
    const char* text;
};
constexpr PropertyTypeText kPropertyTypeTexts[] = {
    {za::VT_I2, "int16"},    {za::VT_I4, "int32"},   {za::VT_I8, "int64"},  {za::VT_UI2, "Uint16"},
    {za::VT_UI4, "Uint32"},  {za::VT_UI8, "Uint64"}, {za::VT_R4, "Real32"}, {za::VT_R8, "Real64"},
    {za::VT_BSTR, "string"}, {za::VT_BOOL, "bool"},
};

// Null for a type without a stored text.
const char* TextOfPropertyType(za::VariantType in_type)
{
    for (const PropertyTypeText& entry : kPropertyTypeTexts)
        if (entry.type == in_type)
            return entry.text;
    return nullptr;
}

// Letters in any case; VT_EMPTY for any other text.
za::VariantType PropertyTypeOfText(const char* in_szText)
{
    for (const PropertyTypeText& entry : kPropertyTypeTexts)
    {
        const std::size_t length = std::strlen(entry.text);
        if (std::strlen(in_szText) != length)
            continue;
        bool bSame = true;
        for (std::size_t i = 0; i < length && bSame; ++i)
        {
            char c = in_szText[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            char e = entry.text[i];
            if (e >= 'A' && e <= 'Z')
                e = static_cast<char>(e - 'A' + 'a');
            bSame = c == e;
        }
        if (bSame)
            return entry.type;
    }
    return za::VT_EMPTY;
}

// Byte order of the names' UTF-8 texts (strcmp compares unsigned bytes).
struct PropertyNameByteLess
{
    bool operator()(const ROString& in_left, const ROString& in_right) const
    {
        return std::strcmp(in_left.c_str(), in_right.c_str()) < 0;
    }
};

CStdStr<wchar_t> ValueText(const za::Variant& in_value)
{
    za::Variant text(in_value);
    if (!za::VariantChangeType(text, za::VT_BSTR) || text.m_value.text == nullptr)
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(text.m_value.text);
}

// The value read from a document, converted when it can be; the property set decides about a
// text that did not convert. A number is parsed straight from the text: no text value is made
// for it.
za::Variant ValueOfText(const char* in_szText, za::VariantType in_type)
{
    CStdStr<wchar_t> text = PersistXml::WideFromXml(in_szText);
    za::Variant value;
    if (za::VariantFromText(text, in_type, value))
        return value;
    value = za::Variant(std::move(text));
    za::VariantChangeType(value, in_type);
    return value;
}

void StoreLoadedValue(IPropertySet& io_set, const PropertyDescriptor& in_key, const za::Variant& in_value)
{
    io_set.PushStateFlags(IPropertySet::State_ConvertTypes);
    io_set.SetValue(in_key, in_value);
    io_set.PopStateFlags(IPropertySet::State_ConvertTypes);
}

// The object is the persistable's own (PersistXml::ObjectOf), passed in so that it is asked once.
IModifierAware* ModifierAwareOf(IPersistable* in_pPersistable, IZObject* in_pObject)
{
    if (in_pObject)
        return in_pObject->GetModifierAware();
    return dynamic_cast<IModifierAware*>(in_pPersistable);
}

std::string PlatformAttribute(za::XmlReader& in_reader)
{
    const char* szPlatform = nullptr;
    return in_reader.GetAttributeUtf8("Platform", szPlatform) && szPlatform ? szPlatform : "";
}

PersistResult ReadPropertyValueList(IPropertySet& io_set, IZObject* in_pObject, const ROString& in_name,
                                    za::VariantType in_type, za::XmlReader& io_reader)
{
    if (!PersistXml::EnterList(io_reader))
        return PersistResult::Ok;
    while (io_reader.GetNodeType() == za::XmlNode_Element)
    {
        const std::string platformText = PlatformAttribute(io_reader);
        const std::optional<std::string> text = PersistXml::ReadElementText(io_reader);
        if (!text)
            return PersistResult::XmlError;
        const za::Variant value = ValueOfText(text->c_str(), in_type);
        // Most values name a known platform or none: no list is needed for those.
        bool bKnown = false;
        const GUID platform = PlatformTexts::ParsePlatformText(platformText.c_str(), bKnown);
        if (bKnown)
            StoreLoadedValue(io_set, PropertyDescriptor(platform, in_name), value);
        else
        {
            for (const GUID& each : PlatformTexts::ResolveUnknownPlatformText(in_pObject, platformText.c_str()))
                StoreLoadedValue(io_set, PropertyDescriptor(each, in_name), value);
        }
    }
    io_reader.Read();
    return PersistResult::Ok;
}

PersistResult ReadPropertyModifierList(IModifierAware& io_aware, IZObject* in_pObject, const ROString& in_name,
                                       IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Ok;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        const std::string platformText = PlatformAttribute(reader);
        if (!PersistXml::EnterList(reader))
            continue;
        CSmartPtr<IPersistable> loaded;
        const PersistResult result = PersistXml::LoadElementObject(in_pReader, 0, loaded);
        if (IsPersistFailure(result))
            return result;
        auto* pModifier = dynamic_cast<IZModifier*>(loaded.Get());
        if (pModifier == nullptr)
            return PersistResult::InvalidObject;
        for (const GUID& platform : PlatformTexts::ResolvePlatformText(in_pObject, platformText.c_str()))
            io_aware.AddModifier(PropertyDescriptor(platform, in_name), pModifier, false);
        reader.Read();
    }
    reader.Read();
    return PersistResult::Ok;
}

PersistResult ReadPropertyControlList(IPropertySet& io_set, IParamControlAware& io_aware, const ROString& in_name,
                                      IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.IsEmptyElement())
    {
        reader.Read();
        return PersistResult::Ok;
    }
    std::uint32_t flags = 0;
    if (io_set.GetPropertyFlags(in_name, flags) && (flags & kPropertyFlagControlKinds) == 0)
    {
        reader.Skip();
        return PersistResult::Ok;
    }
    reader.Read();
    IPersistHandler* pHandler = PersistXml::FindHandler("RTPC");
    if (pHandler == nullptr)
        return PersistResult::UnknownElement;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        const int line = reader.GetLineNumber();
        const std::string element = reader.GetLocalNameUtf8();
        CSmartPtr<IPersistable> loaded;
        const PersistResult result = PersistXml::CreateAndLoad(*pHandler, in_pReader, 0, loaded);
        if (IsPersistFailure(result))
            return result;
        auto* pControl = dynamic_cast<IZParamControl*>(loaded.Get());
        if (pControl == nullptr)
            return PersistResult::InvalidObject;
        // A control the property refuses would vanish unnoticed otherwise.
        if (!io_aware.AddParamControl(in_name, pControl))
            ListMemberLoading::LogDroppedMember("RTPCList", element.c_str(), line);
    }
    reader.Read();
    return PersistResult::Ok;
}

// The type the property is written with: the object's, else its first stored value's; VT_EMPTY
// when neither gives one that documents can name.
za::VariantType StoredTypeOf(const IPropertySet& in_set, const ROString& in_name,
                             const IPropertySet::PlatformValues* in_pValues)
{
    za::VariantType type = za::VT_EMPTY;
    if (!in_set.GetValueType(in_name, type) || type == za::VT_EMPTY)
    {
        type = za::VT_EMPTY;
        if (in_pValues && !in_pValues->empty())
            type = in_pValues->begin()->second.m_vt;
    }
    return TextOfPropertyType(type) ? type : za::VT_EMPTY;
}

PersistResult WritePropertyValues(const IPropertySet& in_set, const ROString& in_name,
                                  const IPropertySet::PlatformValues& in_values, za::IXmlWriter& io_writer)
{
    std::uint32_t flags = 0;
    const bool bDeclared = in_set.GetPropertyFlags(in_name, flags);
    if (bDeclared && (flags & kPropertyFlagSupportLink) == 0 && in_values.size() < 2 &&
        GuidOrder::IsNull(in_values.begin()->first))
    {
        io_writer.WriteAttributeString("Value", ValueText(in_values.begin()->second));
        return PersistResult::Ok;
    }
    io_writer.WriteStartElement("ValueList", za::XmlElementType_List);
    for (const auto& [platform, value] : in_values)
    {
        CStdStr<wchar_t> platformName;
        if (!GuidOrder::IsNull(platform))
        {
            platformName = PlatformTexts::PlatformToText(platform, true);
            // A platform the project no longer has: its value goes with it.
            if (platformName.empty())
                continue;
        }
        io_writer.WriteStartElement("Value", za::XmlElementType_Members);
        if (!GuidOrder::IsNull(platform))
            io_writer.WriteAttributeString("Platform", platformName);
        io_writer.WriteString(ValueText(value));
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
    return PersistResult::Ok;
}

PersistResult WritePropertyModifiers(const IModifierAware::ModifierEntry& in_entry, IZorrinDocumentWriter* in_pWriter)
{
    std::vector<std::pair<GUID, IZModifier*>> pairs;
    for (std::size_t i = 0; i < in_entry.platforms.size() && i < in_entry.modifiers.size(); ++i)
        pairs.emplace_back(in_entry.platforms[i], in_entry.modifiers[i].Get());
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& in_l, const auto& in_r) { return GuidLess()(in_l.first, in_r.first); });
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("ModifierList", za::XmlElementType_List);
    for (const auto& [platform, pModifier] : pairs)
    {
        CStdStr<wchar_t> platformName;
        if (!GuidOrder::IsNull(platform))
        {
            platformName = PlatformTexts::PlatformToText(platform, true);
            if (platformName.empty())
                continue;
        }
        if (pModifier == nullptr)
            return PersistResult::Failed;
        IPersistHandler* pHandler = PersistXml::FindHandler(pModifier->GetTypeName());
        if (pHandler == nullptr)
            return PersistResult::UnknownElement;
        writer.WriteStartElement("ModifierInfo", za::XmlElementType_Members);
        if (!GuidOrder::IsNull(platform))
            writer.WriteAttributeString("Platform", platformName);
        const PersistResult saved = pHandler->Save(pModifier, in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Ok;
}

PersistResult WritePropertyControls(const IParamControlAware::ControlSet& in_controls,
                                    IZorrinDocumentWriter* in_pWriter)
{
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("RTPCList", za::XmlElementType_List);
    for (const CSmartPtr<IZParamControl>& control : in_controls)
    {
        if (!control)
            return PersistResult::Failed;
        IPersistHandler* pHandler = PersistXml::FindHandler(control->GetTypeName());
        if (pHandler == nullptr)
            return PersistResult::UnknownElement;
        const PersistResult saved = pHandler->Save(control.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    writer.WriteEndElement();
    return PersistResult::Ok;
}
} // namespace

PersistResult PropertyListPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, "Property"))
        return PersistResult::Continue;
    // An object is its own property set: the cast is only for plain sets.
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    IPropertySet* pSet = pObject ? pObject : dynamic_cast<IPropertySet*>(in_pObject);
    if (pSet == nullptr)
        return PersistResult::InvalidObject;

    const char* szValue = nullptr;
    if (!reader.GetAttributeUtf8("Name", szValue) || szValue == nullptr || *szValue == '\0')
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    const ROString name(szValue);

    // A property without type (a plug-in that is not installed) keeps its controls and
    // modifiers; only a value needs the type.
    za::VariantType type = za::VT_EMPTY;
    szValue = nullptr;
    if (reader.GetAttributeUtf8("Type", szValue) && szValue && *szValue)
    {
        type = PropertyTypeOfText(szValue);
        if (type == za::VT_EMPTY)
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    }

    const bool bEmpty = reader.IsEmptyElement();
    szValue = nullptr;
    const bool bValue = reader.GetAttributeUtf8("Value", szValue) && szValue;
    if (bValue)
    {
        if (type == za::VT_EMPTY)
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        StoreLoadedValue(*pSet, PropertyDescriptor(GUID{}, name), ValueOfText(szValue, type));
    }
    reader.Read();
    if (bEmpty)
        return PersistResult::Consumed;

    if (!bValue && PersistXml::IsElementNamed(reader, "ValueList"))
    {
        if (type == za::VT_EMPTY)
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        const PersistResult read = ReadPropertyValueList(*pSet, pObject, name, type, reader);
        if (IsPersistFailure(read))
            return read;
    }
    if (PersistXml::IsElementNamed(reader, "ModifierList"))
    {
        IModifierAware* pModifiers = ModifierAwareOf(in_pObject, pObject);
        const PersistResult read =
            pModifiers ? ReadPropertyModifierList(*pModifiers, pObject, name, in_pReader) : PersistResult::Ok;
        if (pModifiers == nullptr)
            reader.Skip();
        if (IsPersistFailure(read))
            return read;
    }
    if (PersistXml::IsElementNamed(reader, "RTPCList"))
    {
        IParamControlAware* pControls = pSet->GetParamControlAware();
        const PersistResult read =
            pControls ? ReadPropertyControlList(*pSet, *pControls, name, in_pReader) : PersistResult::Ok;
        if (pControls == nullptr)
            reader.Skip();
        if (IsPersistFailure(read))
            return read;
    }
    if (reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult PropertyListPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    IPropertySet* pSet = pObject ? pObject : dynamic_cast<IPropertySet*>(in_pObject);
    if (pSet == nullptr)
        return PersistResult::InvalidObject;
    IPropertySet::ValueTable values;
    pSet->GetValues(values);
    IModifierAware::ModifierTable modifiers;
    if (IModifierAware* pModifiers = ModifierAwareOf(in_pObject, pObject))
        pModifiers->GetModifiers(modifiers);
    IParamControlAware::ParamControlMap controls;
    if (const IParamControlAware* pControls = pSet->GetParamControlAware())
        pControls->GetParamControls(controls);

    std::set<ROString, PropertyNameByteLess> names;
    for (const auto& entry : values)
        names.insert(entry.first);
    for (const auto& entry : modifiers)
        if (!entry.second.modifiers.empty())
            names.insert(entry.first);
    for (const auto& entry : controls)
        if (!entry.second.empty())
            names.insert(entry.first);
    if (names.empty())
        return PersistResult::Consumed;

    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(GetElementName(), GetXmlElementType());
    for (const ROString& name : names)
    {
        writer.WriteStartElement("Property", za::XmlElementType_Members);
        writer.WriteAttributeString("Name", PersistXml::WideFromXml(name.c_str()));
        const auto itValues = values.find(name);
        const IPropertySet::PlatformValues* pValues = itValues != values.end() ? &itValues->second : nullptr;
        const za::VariantType type = StoredTypeOf(*pSet, name, pValues);
        if (type != za::VT_EMPTY)
        {
            writer.WriteAttributeString("Type", PersistXml::WideFromXml(TextOfPropertyType(type)));
            if (pValues && !pValues->empty())
            {
                const PersistResult written = WritePropertyValues(*pSet, name, *pValues, writer);
                if (IsPersistFailure(written))
                    return written;
            }
        }
        const auto itModifiers = modifiers.find(name);
        if (itModifiers != modifiers.end() && !itModifiers->second.modifiers.empty())
        {
            const PersistResult written = WritePropertyModifiers(itModifiers->second, in_pWriter);
            if (IsPersistFailure(written))
                return written;
        }
        const auto itControls = controls.find(name);
        if (itControls != controls.end() && !itControls->second.empty())
        {
            const PersistResult written = WritePropertyControls(itControls->second, in_pWriter);
            if (IsPersistFailure(written))
                return written;
        }
        writer.WriteEndElement();
    }
    return PersistResult::Continue;
}
