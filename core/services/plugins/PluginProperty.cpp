#include "core/services/plugins/PluginProperty.h"

#include <cstdio>
#include <string>

#include "base/data/VariantOperations.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "base/strings/NumberText.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/plugins/ObjectRestrictions.h"
#include "core/services/plugins/PluginObjectModelQueries.h"
#include "core/services/plugins/PluginRestrictionEnum.h"
#include "core/services/plugins/PluginRestrictionRange.h"
#include "core/services/plugins/PluginXmlHelpers.h"

namespace
{
// "0" or "false" in any letter case hides; anything else, absence included, shows.
bool IsHiddenText(const std::string& in_text)
{
    if (in_text == "0")
        return true;
    if (in_text.size() != 5)
        return false;
    std::string lower;
    for (char ch : in_text)
        lower += za::AsciiLower(ch);
    return lower == "false";
}

template <class T>
void ReadOptional(za::IXmlReader& io_reader, const char* in_szName, std::optional<T>& io_value, T (*in_parse)(const std::string&))
{
    std::string text;
    if (PluginXmlHelpers::GetAttribute(io_reader, in_szName, text) && !text.empty())
        io_value = in_parse(text);
}

const IRangeValueRestrictions* AsAnyRange(const IValueRestrictions* in_pRestriction)
{
    return dynamic_cast<const IRangeValueRestrictions*>(in_pRestriction);
}

// The number an Options entry shows: 32-bit integers as they are, the other integer types and
// booleans by their low 16 bits sign-extended. Reals and texts have no meaningful low bits (the
// bits of a float or of a text pointer), so they show their value converted to a 32-bit
// integer, or 0 when it does not convert.
std::uint32_t OptionNumber(const za::Variant& in_value)
{
    switch (in_value.m_vt)
    {
    case za::VT_I4:
    case za::VT_UI4:
        return in_value.m_value.ui4;
    case za::VT_R4:
    case za::VT_R8:
    case za::VT_BSTR:
    {
        za::Variant converted(in_value);
        if (za::VariantChangeType(converted, za::VT_I4) && converted.m_vt == za::VT_I4)
            return converted.m_value.ui4;
        return 0;
    }
    default:
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(in_value.m_value.i2));
    }
}

CStdStr<wchar_t> VariantText(const za::Variant& in_value)
{
    za::Variant text(in_value);
    if (!za::VariantChangeType(text, za::VT_BSTR) || text.m_vt != za::VT_BSTR)
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(text.Text());
}
} // namespace

PluginProperty::PluginProperty(const PluginProperty& in_other)
    : RefCount(in_other),
      m_displayIndex(in_other.m_displayIndex),
      m_flags(in_other.m_flags),
      m_displayGroup(in_other.m_displayGroup),
      m_name(in_other.m_name),
      m_docId(in_other.m_docId),
      m_dependencies(in_other.m_dependencies),
      m_dependents(in_other.m_dependents),
      m_displayName(in_other.m_displayName),
      m_controlClass(in_other.m_controlClass),
      m_dropDownType(in_other.m_dropDownType),
      m_kind(in_other.m_kind),
      m_defaultValue(in_other.m_defaultValue),
      m_pRestriction(in_other.m_pRestriction ? in_other.m_pRestriction->Clone() : nullptr),
      m_audioEngineId(in_other.m_audioEngineId),
      m_type(in_other.m_type),
      m_uiInfo(in_other.m_uiInfo)
{
}

PluginProperty::~PluginProperty()
{
    if (m_pRestriction)
        m_pRestriction->Destroy();
    for (IObjectRestriction* pRestriction : m_objectRestrictions)
        delete pRestriction;
}

// ---------------------------------------------------------------------------------------------
// Reading

void PluginProperty::LoadFromXml(za::IXmlReader& io_reader, PluginPropertyType in_kind)
{
    m_kind = in_kind;
    if (in_kind == PluginPropertyType_Reference)
        LoadPropertyAsReference(io_reader);
    else
        LoadPropertyAsVariant(io_reader);
}

void PluginProperty::LoadPropertyAsVariant(za::IXmlReader& io_reader)
{
    using H = PluginXmlHelpers;
    m_name = ROString(H::Attribute(io_reader, "Name"));
    m_type = H::ParseTypeName(H::Attribute(io_reader, "Type"));
    const std::string docId = H::Attribute(io_reader, "DocId");
    m_docId = docId.empty() ? m_name : ROString(docId);

    std::string text;
    if (H::GetAttribute(io_reader, "DisplayGroup", text))
    {
        m_displayGroup = text;
        PluginObjectModelQueries::RegisterPropertyGroup(m_displayGroup, m_name);
    }
    text = H::Attribute(io_reader, "DisplayName");
    if (!text.empty())
        m_displayName.AssignUtf8(text);

    text = H::Attribute(io_reader, "SupportRTPCType");
    if (text == "Exclusive")
        m_flags |= PluginPropertyFlag_RTPCExclusive;
    else if (text == "Additive")
        m_flags |= PluginPropertyFlag_RTPCAdditive;
    else if (text == "Multiplicative")
        m_flags |= PluginPropertyFlag_RTPCMultiplicative;
    else if (text == "Boolean")
        m_flags |= PluginPropertyFlag_RTPCBoolean;

    text = H::Attribute(io_reader, "SupportStates");
    const bool bSupportStates = text.empty() || H::ParseBool(text);

    if (H::Attribute(io_reader, "ForceRTPCCurveSegmentShape") == "Constant")
        m_flags |= PluginPropertyFlag_RTPCConstantSegments;

    text = H::Attribute(io_reader, "DataMeaning");
    if (text == "Decibels")
        m_flags |= PluginPropertyFlag_Decibels;
    else if (text == "Frequency")
        m_flags |= PluginPropertyFlag_Frequency;
    else if (text == "PitchCents")
        m_flags |= PluginPropertyFlag_PitchCents;

    if (H::ParseBool(H::Attribute(io_reader, "SupportLink")))
        m_flags |= PluginPropertyFlag_SupportLink;
    if (H::ParseBool(H::Attribute(io_reader, "SupportModifier")))
        m_flags |= PluginPropertyFlag_SupportModifier;
    if (IsHiddenText(H::Attribute(io_reader, "IsVisible")))
        m_flags |= PluginPropertyFlag_Hidden;

    if (bSupportStates && (m_flags & (PluginPropertyFlag_RTPCAdditive | PluginPropertyFlag_RTPCBoolean)) != 0 &&
        (m_flags & PluginPropertyFlag_RTPCMultiplicative) == 0)
        m_flags |= PluginPropertyFlag_SupportStates;

    H::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        if (in_name == "UserInterface")
            LoadUserInterface(io_reader);
        else if (in_name == "DefaultValue")
        {
            m_defaultValue = za::Variant(H::ReadElementText(io_reader).c_str());
            za::VariantChangeType(m_defaultValue, m_type);
        }
        else if (in_name == "AudioEnginePropertyID")
            LoadEngineId(io_reader);
        else if (in_name == "Restrictions")
            LoadRestrictions(io_reader);
        else if (in_name == "Dependencies")
            LoadDependencies(io_reader);
        else
            io_reader.Skip();
    });

    if ((m_flags & PluginPropertyFlag_RTPCMask) != 0 &&
        (m_type == za::VT_BOOL || dynamic_cast<const IEnumValueRestrictions*>(m_pRestriction) != nullptr))
        m_flags |= PluginPropertyFlag_RTPCConstantSegments;
}

void PluginProperty::LoadPropertyAsReference(za::IXmlReader& io_reader)
{
    using H = PluginXmlHelpers;
    m_name = ROString(H::Attribute(io_reader, "Name"));
    const std::string docId = H::Attribute(io_reader, "DocId");
    m_docId = docId.empty() ? m_name : ROString(docId);
    std::string text = H::Attribute(io_reader, "DisplayName");
    if (!text.empty())
        m_displayName.AssignUtf8(text);

    m_displayGroup = H::Attribute(io_reader, "DisplayGroup");
    if (!m_displayGroup.empty())
        PluginObjectModelQueries::RegisterPropertyGroup(m_displayGroup, m_name);

    if (H::ParseBool(H::Attribute(io_reader, "SupportLink")))
        m_flags |= PluginPropertyFlag_SupportLink;
    if (H::ParseBool(H::Attribute(io_reader, "SupportCustom")))
        m_flags |= PluginPropertyFlag_SupportCustomOrPersistWhenDefault;
    if (H::ParseBool(H::Attribute(io_reader, "PersistWhenDefault")))
        m_flags |= PluginPropertyFlag_SupportCustomOrPersistWhenDefault;
    if (IsHiddenText(H::Attribute(io_reader, "IsVisible")))
        m_flags |= PluginPropertyFlag_Hidden;

    H::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        if (in_name == "Restrictions")
            LoadObjectRestrictions(io_reader);
        else if (in_name == "Dependencies")
            LoadDependencies(io_reader);
        else if (in_name == "AudioEnginePropertyID")
            LoadEngineId(io_reader);
        else
            io_reader.Skip();
    });
}

void PluginProperty::LoadUserInterface(za::IXmlReader& io_reader)
{
    using H = PluginXmlHelpers;
    std::string text;
    if (H::GetAttribute(io_reader, "DisplayName", text))
        m_displayName.AssignUtf8(text);
    if (H::GetAttribute(io_reader, "ControlClass", text))
        m_controlClass.AssignUtf8(text);
    text = H::Attribute(io_reader, "DropDown");
    m_dropDownType = text == "Menu"       ? PluginPropertyDropDownType_Menu
                     : text == "CurveIn"  ? PluginPropertyDropDownType_CurveIn
                     : text == "CurveOut" ? PluginPropertyDropDownType_CurveOut
                                          : PluginPropertyDropDownType_None;
    PluginPropertyUserInterfaceInfo& ui = m_uiInfo;
    ReadOptional(io_reader, "Decimals", ui.m_decimals, &H::ParseInt);
    ReadOptional(io_reader, "Step", ui.m_step, &H::ParseReal);
    ReadOptional(io_reader, "Fine", ui.m_fine, &H::ParseReal);
    ReadOptional(io_reader, "SliderType", ui.m_sliderType, &H::ParseInt);
    ReadOptional(io_reader, "Mid", ui.m_mid, &H::ParseReal);
    ReadOptional(io_reader, "UIMin", ui.m_uiMin, &H::ParseReal);
    ReadOptional(io_reader, "UIMax", ui.m_uiMax, &H::ParseReal);
    ReadOptional(io_reader, "InfiniteValue", ui.m_infiniteValue, &H::ParseReal);
    ReadOptional(io_reader, "AutoUpdate", ui.m_autoUpdate, &H::ParseBool);
    ReadOptional(io_reader, "LRMixDisplay", ui.m_lrMixDisplay, &H::ParseBool);
    ReadOptional(io_reader, "MusicNoteDisplay", ui.m_musicNoteDisplay, &H::ParseBool);
    ReadOptional(io_reader, "BitfieldDisplay", ui.m_bitfieldDisplay, &H::ParseBool);
    ReadOptional(io_reader, "ShowFeedback", ui.m_showFeedback, &H::ParseBool);
    ReadOptional(io_reader, "ShowDefaultWhenDefault", ui.m_showDefaultWhenDefault, &H::ParseBool);
    io_reader.Skip();
}

void PluginProperty::LoadRestrictions(za::IXmlReader& io_reader)
{
    // The one child (ValueRestriction) holds the Range or Enumeration.
    bool bFirst = true;
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string&) {
        if (!bFirst)
        {
            io_reader.Skip();
            return;
        }
        bFirst = false;
        IValueRestrictions* pRead = nullptr;
        bool bInnerFirst = true;
        PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
            if (bInnerFirst && in_name == "Range")
                pRead = PluginRestrictionRange::LoadFromXml(io_reader);
            else if (bInnerFirst && in_name == "Enumeration")
                pRead = PluginRestrictionEnum::LoadFromXml(io_reader);
            else
                io_reader.Skip();
            bInnerFirst = false;
        });
        SetRestriction(pRead);
    });
}

void PluginProperty::LoadObjectRestrictions(za::IXmlReader& io_reader)
{
    PluginXmlHelpers::ForEachChildElement(io_reader, [&](const std::string& in_name) {
        IObjectRestriction* pRestriction = ObjectRestrictions::Create(in_name.c_str());
        if (pRestriction == nullptr)
        {
            io_reader.Skip();
            return;
        }
        pRestriction->LoadFromXml(io_reader);
        m_objectRestrictions.push_back(pRestriction);
    });
}

void PluginProperty::LoadDependencies(za::IXmlReader& io_reader)
{
    PluginDependencyMap read;
    PluginDependency::ReadDependencies(io_reader, read);
    for (auto& entry : read)
        InsertDependency(entry.second.Get());
}

void PluginProperty::LoadEngineId(za::IXmlReader& io_reader)
{
    const CStdStr<wchar_t> text = PluginXmlHelpers::ReadElementText(io_reader);
    std::uint32_t uId = 0;
    if (PluginXmlHelpers::ParseEngineId(za::WideToUtf8(text.c_str()), uId))
        m_audioEngineId = uId;
}

// ---------------------------------------------------------------------------------------------
// Writing

void PluginProperty::SaveToXml(za::IXmlWriter& io_writer) const
{
    if (m_kind == PluginPropertyType_Property)
        SaveAsValue(io_writer);
}

void PluginProperty::SaveAsValue(za::IXmlWriter& io_writer) const
{
    const CStdStr<wchar_t> typeName = StringHelp::VarTypeToString(m_type);
    io_writer.WriteStartElement("Property", za::XmlElementType_Members);
    io_writer.WriteAttributeString("Name", CStdStr<wchar_t>(std::string(m_name.c_str())));
    io_writer.WriteAttributeString("DocId", CStdStr<wchar_t>(std::string(m_docId.c_str())));
    if (!m_displayName.empty())
        io_writer.WriteAttributeString("DisplayName", m_displayName);
    if (!m_displayGroup.empty())
        io_writer.WriteAttributeString("DisplayGroup", CStdStr<wchar_t>(m_displayGroup));
    io_writer.WriteAttributeString("Type", typeName);
    if (m_flags & PluginPropertyFlag_Decibels)
        io_writer.WriteAttributeString("DataMeaning", L"Decibels");
    else if (m_flags & PluginPropertyFlag_Frequency)
        io_writer.WriteAttributeString("DataMeaning", L"Frequency");
    else if (m_flags & PluginPropertyFlag_PitchCents)
        io_writer.WriteAttributeString("DataMeaning", L"PitchCents");
    if (m_flags & PluginPropertyFlag_SupportLink)
        io_writer.WriteAttributeString("SupportLink", L"true");
    if (m_flags & PluginPropertyFlag_SupportModifier)
        io_writer.WriteAttributeString("SupportModifier", L"true");
    if (m_flags & PluginPropertyFlag_Hidden)
        io_writer.WriteAttributeString("IsVisible", L"false");

    io_writer.WriteStartElement("DefaultValue", za::XmlElementType_Members);
    io_writer.WriteString(VariantText(m_defaultValue));
    io_writer.WriteEndElement();

    if (HasAudioEngineID())
    {
        io_writer.WriteStartElement("AudioEnginePropertyID", za::XmlElementType_Members);
        io_writer.WriteString(CStdStr<wchar_t>(std::to_string(m_audioEngineId)));
        io_writer.WriteEndElement();
    }

    if (const IRangeValueRestrictions* pRange = AsAnyRange(m_pRestriction))
    {
        io_writer.WriteStartElement("Restrictions", za::XmlElementType_Members);
        io_writer.WriteStartElement("ValueRestriction", za::XmlElementType_Members);
        io_writer.WriteStartElement("Range", za::XmlElementType_Members);
        io_writer.WriteAttributeString("Type", typeName);
        io_writer.WriteStartElement("Min", za::XmlElementType_Members);
        io_writer.WriteString(VariantText(pRange->GetMin()));
        io_writer.WriteEndElement();
        io_writer.WriteStartElement("Max", za::XmlElementType_Members);
        io_writer.WriteString(VariantText(pRange->GetMax()));
        io_writer.WriteEndElement();
        io_writer.WriteEndElement();
        io_writer.WriteEndElement();
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}

// ---------------------------------------------------------------------------------------------
// Display and user interface

bool PluginProperty::GetDisplayName(CStdStr<wchar_t>& out_name) const
{
    if (m_displayName.empty())
        return false;
    out_name = m_displayName;
    return true;
}

bool PluginProperty::GetDisplayGroup(CStdStr<wchar_t>& out_group) const
{
    if (m_displayGroup.empty())
        return false;
    out_group.AssignUtf8(m_displayGroup);
    return true;
}

bool PluginProperty::GetControlClass(CStdStr<wchar_t>& out_class) const
{
    if (m_controlClass.empty())
        return false;
    out_class = m_controlClass;
    return true;
}

void PluginProperty::SetType(za::VariantType in_type)
{
    m_type = in_type;
    za::VariantChangeType(m_defaultValue, in_type);
    if (auto* pRange = dynamic_cast<RangeValueRestrictions*>(m_pRestriction))
    {
        za::VariantChangeType(pRange->MinRef(), in_type);
        za::VariantChangeType(pRange->MaxRef(), in_type);
    }
}

bool PluginProperty::HasAttribute(const ROString& in_attrName) const
{
    const PluginPropertyUserInterfaceInfo& ui = m_uiInfo;
    const struct
    {
        const ROString* pName;
        bool bPresent;
    } attributes[] = {
        {&AttrNames::Decimals, ui.m_decimals.has_value()},
        {&AttrNames::Step, ui.m_step.has_value()},
        {&AttrNames::Fine, ui.m_fine.has_value()},
        {&AttrNames::SliderType, ui.m_sliderType.has_value()},
        {&AttrNames::Mid, ui.m_mid.has_value()},
        {&AttrNames::UIMin, ui.m_uiMin.has_value()},
        {&AttrNames::UIMax, ui.m_uiMax.has_value()},
        {&AttrNames::InfiniteValue, ui.m_infiniteValue.has_value()},
        {&AttrNames::AutoUpdate, ui.m_autoUpdate.has_value()},
        {&AttrNames::LRMixDisplay, ui.m_lrMixDisplay.has_value()},
        {&AttrNames::MusicNoteDisplay, ui.m_musicNoteDisplay.has_value()},
        {&AttrNames::BitfieldDisplay, ui.m_bitfieldDisplay.has_value()},
        {&AttrNames::ShowFeedback, ui.m_showFeedback.has_value()},
        {&AttrNames::ShowDefaultWhenDefault, ui.m_showDefaultWhenDefault.has_value()},
    };
    for (const auto& attribute : attributes)
        if (*attribute.pName == in_attrName)
            return attribute.bPresent;
    return false;
}

bool PluginProperty::GetOptionsText(CStdStr<wchar_t>& out_text) const
{
    const auto* pEnum = dynamic_cast<const IEnumValueRestrictions*>(m_pRestriction);
    if (pEnum == nullptr || !pEnum->HasDisplayNames())
        return false;
    CStdStr<wchar_t> text;
    bool bFirst = true;
    for (const za::Variant& value : pEnum->GetValues())
    {
        CStdStr<wchar_t> name;
        if (!pEnum->GetValueDisplayName(value, name) || name.empty())
            continue;
        const std::uint32_t uNumber = OptionNumber(value);
        if (!bFirst)
            text += L",";
        bFirst = false;
        text += CStdStr<wchar_t>(std::to_string(uNumber));
        text += L":";
        text += name;
    }
    out_text = text;
    return true;
}

bool PluginProperty::GetEnumerationDisplayNames(std::vector<IPropertySet::ValueDisplayName>& io_names) const
{
    const auto* pEnum = dynamic_cast<const IEnumValueRestrictions*>(m_pRestriction);
    if (pEnum != nullptr && pEnum->HasDisplayNames())
    {
        for (const za::Variant& value : pEnum->GetValues())
        {
            CStdStr<wchar_t> name;
            pEnum->GetValueDisplayName(value, name);
            io_names.emplace_back(value, name);
        }
        return true;
    }
    if (m_type == za::VT_BOOL)
    {
        io_names.emplace_back(za::Variant(std::int32_t(0)), StringHelp::Localize(L"False"));
        io_names.emplace_back(za::Variant(std::int32_t(1)), StringHelp::Localize(L"True"));
        return true;
    }
    return false;
}

CStdStr<wchar_t> PluginProperty::GetDataMeaningDisplayName() const
{
    if (m_flags & PluginPropertyFlag_Decibels)
        return StringHelp::Localize(L"Decibels");
    if (m_flags & PluginPropertyFlag_Frequency)
        return StringHelp::Localize(L"Frequency");
    if (m_flags & PluginPropertyFlag_PitchCents)
        return StringHelp::Localize(L"PitchCents");
    return StringHelp::Localize(L"None");
}

CStdStr<wchar_t> PluginProperty::GetRTPCModeDisplayName() const
{
    if (m_flags & PluginPropertyFlag_RTPCAdditive)
        return StringHelp::Localize(L"Additive");
    if (m_flags & PluginPropertyFlag_RTPCExclusive)
        return StringHelp::Localize(L"Exclusive");
    if (m_flags & PluginPropertyFlag_RTPCMultiplicative)
        return StringHelp::Localize(L"Multiplicative");
    return StringHelp::Localize(L"None");
}

// ---------------------------------------------------------------------------------------------
// Value restriction

void PluginProperty::SetRestriction(IValueRestrictions* in_pRestriction)
{
    if (m_pRestriction)
        m_pRestriction->Destroy();
    m_pRestriction = in_pRestriction;
}

void PluginProperty::SetRangeValueRestriction(const za::Variant& in_min, const za::Variant& in_max)
{
    SetRestriction(new RangeValueRestrictions(in_min, in_max));
}

bool PluginProperty::GetRangeValueRestriction(za::Variant& out_min, za::Variant& out_max) const
{
    const auto* pRange = dynamic_cast<const PluginRestrictionRange*>(m_pRestriction);
    if (pRange == nullptr)
        return false;
    out_min = pRange->GetMin();
    out_max = pRange->GetMax();
    return true;
}

bool PluginProperty::GetPropertyRange(za::Variant& out_min, za::Variant& out_max) const
{
    if (m_type == za::VT_BOOL)
    {
        out_min = za::Variant(std::int32_t(0));
        out_max = za::Variant(std::int32_t(1));
        return true;
    }
    if (m_type == za::VT_BSTR)
        return false;
    if (const IRangeValueRestrictions* pRange = AsAnyRange(m_pRestriction))
    {
        out_min = pRange->GetMin();
        out_max = pRange->GetMax();
        return true;
    }
    const auto* pEnum = dynamic_cast<const IEnumValueRestrictions*>(m_pRestriction);
    if (pEnum != nullptr && !pEnum->GetValues().empty())
    {
        const za::Variant* pMin = &pEnum->GetValues().front();
        const za::Variant* pMax = pMin;
        for (const za::Variant& value : pEnum->GetValues())
        {
            if (za::VariantCmp(value, *pMin) == za::VARCMP_LT)
                pMin = &value;
            if (za::VariantCmp(value, *pMax) == za::VARCMP_GT)
                pMax = &value;
        }
        out_min = *pMin;
        out_max = *pMax;
        return true;
    }
    za::Variant center(m_defaultValue);
    double dCenter = 0.0;
    if (za::VariantChangeType(center, za::VT_R8) && center.m_vt == za::VT_R8)
        dCenter = center.m_value.r8;
    out_min = za::Variant(dCenter - 100000.0);
    out_max = za::Variant(dCenter + 100000.0);
    return false;
}

int PluginProperty::RestrictionLess(const IValueRestrictions* in_pOther) const
{
    const IValueRestrictions* pA = m_pRestriction;
    const IValueRestrictions* pB = in_pOther;
    if (pA == nullptr && pB == nullptr)
        return 0;
    if (pA == nullptr)
        return -1;
    if (pB == nullptr)
        return 1;
    const auto* pRangeA = dynamic_cast<const PluginRestrictionRange*>(pA);
    const auto* pRangeB = dynamic_cast<const PluginRestrictionRange*>(pB);
    const auto* pEnumA = dynamic_cast<const PluginRestrictionEnum*>(pA);
    const auto* pEnumB = dynamic_cast<const PluginRestrictionEnum*>(pB);
    if (pRangeA && pEnumB)
        return 1;
    if (pEnumA && pRangeB)
        return -1;
    if (pEnumA && pEnumB)
    {
        const auto& valuesA = pEnumA->GetValues();
        const auto& valuesB = pEnumB->GetValues();
        if (valuesA.size() != valuesB.size())
            return static_cast<int>(valuesA.size()) - static_cast<int>(valuesB.size());
        for (size_t i = 0; i < valuesA.size(); ++i)
        {
            if (valuesA[i] == valuesB[i])
                continue;
            const za::VariantOrd ord = za::VariantCmp(valuesA[i], valuesB[i]);
            return ord == za::VARCMP_GT ? 1 : ord == za::VARCMP_LT ? -1 : 0;
        }
        return 0;
    }
    if (pRangeA && pRangeB)
    {
        za::VariantOrd ord = za::VariantCmp(pRangeA->GetMin(), pRangeB->GetMin());
        if (ord == za::VARCMP_LT)
            return -1;
        if (ord == za::VARCMP_GT)
            return 1;
        ord = za::VariantCmp(pRangeA->GetMax(), pRangeB->GetMax());
        if (ord == za::VARCMP_LT)
            return -1;
        if (ord == za::VARCMP_GT)
            return 1;
        return 0;
    }
    return 0;
}

std::pair<bool, bool> PluginProperty::GetUIRange(double& out_min, double& out_max) const
{
    if (m_uiInfo.m_uiMin)
        out_min = *m_uiInfo.m_uiMin;
    if (m_uiInfo.m_uiMax)
        out_max = *m_uiInfo.m_uiMax;
    return {m_uiInfo.m_uiMin.has_value(), m_uiInfo.m_uiMax.has_value()};
}

bool PluginProperty::GetStep(double& out_step) const
{
    if (!m_uiInfo.m_step)
        return false;
    out_step = *m_uiInfo.m_step;
    return true;
}

bool PluginProperty::GetFineStep(double& out_step) const
{
    if (!m_uiInfo.m_fine)
        return false;
    out_step = *m_uiInfo.m_fine;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Object restrictions

bool PluginProperty::IsObjectValid(IZObject* in_pObject, IZObject* in_pOwner) const
{
    for (const IObjectRestriction* pRestriction : m_objectRestrictions)
        if (!pRestriction->IsValid(in_pObject, in_pOwner))
            return false;
    return true;
}

bool PluginProperty::CanBeNull() const
{
    for (const IObjectRestriction* pRestriction : m_objectRestrictions)
        if (dynamic_cast<const NotNullRestriction*>(pRestriction) != nullptr)
            return false;
    return true;
}

void PluginProperty::GetRestrictedCategories(std::set<std::int32_t>& io_categories) const
{
    for (const IObjectRestriction* pRestriction : m_objectRestrictions)
    {
        if (const auto* pCategories = dynamic_cast<const CategoryEnumerationRestriction*>(pRestriction))
            io_categories.insert(pCategories->Categories().begin(), pCategories->Categories().end());
        else if (const auto* pTypes = dynamic_cast<const TypeEnumerationRestriction*>(pRestriction))
            for (ZObjectType type : pTypes->Types())
                io_categories.insert(PluginObjectModelQueries::CategoryOfType(type));
    }
}

void PluginProperty::GetRestrictedTypes(std::set<ZObjectType>& io_types) const
{
    for (const IObjectRestriction* pRestriction : m_objectRestrictions)
    {
        if (const auto* pCategories = dynamic_cast<const CategoryEnumerationRestriction*>(pRestriction))
            for (std::int32_t category : pCategories->Categories())
                PluginObjectModelQueries::TypesOfCategory(category, io_types);
        else if (const auto* pTypes = dynamic_cast<const TypeEnumerationRestriction*>(pRestriction))
            io_types.insert(pTypes->Types().begin(), pTypes->Types().end());
    }
}

// ---------------------------------------------------------------------------------------------
// Dependencies

void PluginProperty::InsertDependency(PluginDependency* in_pDependency)
{
    if (in_pDependency != nullptr)
        m_dependencies.emplace(in_pDependency->Name(), CSmartPtr<PluginDependency>(in_pDependency));
}

void PluginProperty::InsertDependent(PluginProperty* in_pDependent)
{
    if (in_pDependent != nullptr)
        m_dependents.insert(CSmartPtr<PluginProperty>(in_pDependent));
}

bool PluginProperty::EvaluateAction(IZObject* in_pObject, const PropertyDescriptor& in_descriptor,
                                    const ROString& in_action) const
{
    Memo memo;
    return EvaluateActionFor(in_pObject, in_descriptor, in_action, in_descriptor.name, memo);
}

bool PluginProperty::EvaluateActionFor(IZObject* in_pObject, const PropertyDescriptor& in_descriptor,
                                       const ROString& in_action, const ROString& in_name, Memo& io_memo) const
{
    auto found = io_memo.find(in_name);
    if (found != io_memo.end())
        return found->second;
    // Met again further down, this property counts as satisfied: cycles end here.
    io_memo[in_name] = true;
    bool bResult = true;
    for (const auto& entry : m_dependencies)
    {
        const PluginDependency& dependency = *entry.second;
        const PluginProperty* pControlling =
            in_pObject ? in_pObject->GetPluginProperty(dependency.Name()) : nullptr;
        if (pControlling != nullptr &&
            !pControlling->EvaluateActionFor(in_pObject, in_descriptor, in_action, dependency.Name(), io_memo))
        {
            bResult = false;
            break;
        }
        if (dependency.GetAction() == in_action && !dependency.Evaluate(in_pObject, in_descriptor))
        {
            bResult = false;
            break;
        }
    }
    io_memo[in_name] = bResult;
    return bResult;
}
