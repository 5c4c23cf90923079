#include "persist/handlers/ProjectPlatformLists.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidText.h"
#include "base/strings/NumberText.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/project/IProjectManager.h"
#include "core/project/IZPlatform.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectPlatforms.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "persist/handlers/PersistNames.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PlatformTexts.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kObsOccKinds[2] = {"Obstruction", "Occlusion"};
constexpr const char* kObsOccAxes[3] = {"Volume", "LPF", "HPF"};

// {6E0CB257-C6C8-4C5C-8366-2740DFC441EB}: where platforms of an unknown base platform go.
const Platforms::BasePlatformID kWindowsBasePlatform = {
    0x6E0CB257u, 0xC6C8u, 0x4C5Cu, {0x83, 0x66, 0x27, 0x40, 0xDF, 0xC4, 0x41, 0xEB}};

bool AtElementNamed(za::XmlReader& in_reader, const char* in_szName)
{
    return !in_reader.IsEof() && in_reader.GetNodeType() == za::XmlNode_Element &&
           std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0;
}

std::string AttributeText(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) && szValue ? std::string(szValue) : std::string();
}

// Steps past the end of the element the list was read from, when the reader stands on it.
void LeaveList(za::XmlReader& in_reader)
{
    if (!in_reader.IsEof() && in_reader.GetNodeType() == za::XmlNode_EndElement)
        in_reader.Read();
}

int IndexOfText(const std::string& in_text, const char* const* in_pTexts, int in_count)
{
    for (int index = 0; index < in_count; ++index)
        if (in_text == in_pTexts[index])
            return index;
    return -1;
}

// The base platform's GUID with its last byte one higher (wrapping), taken from the byte layout.
GUID DefaultPlatformGuid(const Platforms::BasePlatformID& in_base)
{
    GUID guid = in_base;
    guid.Data4[7] = static_cast<std::uint8_t>(guid.Data4[7] + 1u);
    return guid;
}

void AddDefaultPlatforms(IZProject& io_project)
{
    for (const Platforms::PlatformInfo& base : Platforms::GetBasePlatformList())
        io_project.AddPlatform(base.name, &base, DefaultPlatformGuid(base.id));
}

wchar_t FoldAscii(wchar_t in_char)
{
    return in_char <= 127 && in_char >= L'A' && in_char <= L'Z' ? static_cast<wchar_t>(in_char - L'A' + L'a')
                                                                 : in_char;
}

bool IsDecimalDigit(wchar_t in_char)
{
    return in_char >= L'0' && in_char <= L'9';
}

// The shared "PlatformCurve" content: creates and loads the curve with the handler; the load's
// own result is not looked at (a curve that loads partly still has its points).
PersistResult LoadPlatformCurve(IPersistHandler& in_curves, IZorrinDocumentReader* in_pReader,
                                CSmartPtr<IPersistable>& out_curve)
{
    IPersistable* pCreated = nullptr;
    const PersistResult created = in_curves.CreateObject(pCreated, in_pReader, 0);
    if (IsPersistFailure(created) || pCreated == nullptr)
        return IsPersistFailure(created) ? created : PersistResult::NotSupported;
    out_curve.Attach(pCreated);
    in_curves.Load(pCreated, in_pReader);
    return PersistResult::Ok;
}
} // namespace

namespace ProjectPlatformLists
{
bool NaturalNameLess(const CStdStr<wchar_t>& in_a, const CStdStr<wchar_t>& in_b)
{
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < in_a.size() && b < in_b.size())
    {
        const bool bDigitA = IsDecimalDigit(in_a[a]);
        const bool bDigitB = IsDecimalDigit(in_b[b]);
        if (bDigitA != bDigitB)
            return bDigitA;
        if (bDigitA)
        {
            std::size_t endA = a;
            while (endA < in_a.size() && IsDecimalDigit(in_a[endA]))
                ++endA;
            std::size_t endB = b;
            while (endB < in_b.size() && IsDecimalDigit(in_b[endB]))
                ++endB;
            const long long numberA = std::wcstoll(in_a.substr(a, endA - a).c_str(), nullptr, 10);
            const long long numberB = std::wcstoll(in_b.substr(b, endB - b).c_str(), nullptr, 10);
            if (numberA != numberB)
                return numberA < numberB;
            if (endA - a != endB - b)
                return endA - a > endB - b;
            a = endA;
            b = endB;
            continue;
        }
        const wchar_t charA = FoldAscii(in_a[a]);
        const wchar_t charB = FoldAscii(in_b[b]);
        if (charA != charB)
            return charA < charB;
        ++a;
        ++b;
    }
    return a == in_a.size() && b < in_b.size();
}

bool ParseBoolText(const char* in_szUtf8, bool& out_bValue)
{
    if (in_szUtf8 == nullptr)
        return false;
    auto equalsNoCase = [in_szUtf8](const char* in_szWord)
    {
        std::size_t index = 0;
        for (; in_szUtf8[index] && in_szWord[index]; ++index)
        {
            char each = in_szUtf8[index];
            if (each >= 'A' && each <= 'Z')
                each = static_cast<char>(each - 'A' + 'a');
            if (each != in_szWord[index])
                return false;
        }
        return in_szUtf8[index] == '\0' && in_szWord[index] == '\0';
    };
    if (std::strcmp(in_szUtf8, "1") == 0 || equalsNoCase("true"))
        out_bValue = true;
    else if (std::strcmp(in_szUtf8, "0") == 0 || equalsNoCase("false"))
        out_bValue = false;
    else
        return false;
    return true;
}

PersistResult LoadPlatforms(IZProject& io_project, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    bool bAdded = false;
    if (!AtElementNamed(reader, "Platforms") || reader.IsEmptyElement() || !reader.Read())
        reader.Read();
    else
    {
        while (AtElementNamed(reader, "Platform"))
        {
            const std::string name = AttributeText(reader, "Name");
            const std::string base = AttributeText(reader, "ReferencePlatform");
            const std::string id = AttributeText(reader, "ID");
            const CStdStr<wchar_t> wideName = PersistXml::WideFromXml(name.c_str());
            const CStdStr<wchar_t> baseName = PersistXml::WideFromXml(base.c_str());
            const Platforms::PlatformInfo* pBase = Platforms::FindInfo(baseName.c_str());
            // Documents spell base platforms exactly; the table's look-up ignores case.
            if (pBase != nullptr && pBase->name != baseName)
                pBase = nullptr;
            if (pBase == nullptr)
            {
                LoadLogEntries::Add(PersistNames::UnknownBasePlatform().c_str(), {LoadLogEntries::Text(wideName)});
                pBase = Platforms::FindInfo(kWindowsBasePlatform);
            }
            io_project.AddPlatform(wideName, pBase,
                                   StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(id.c_str())));
            bAdded = true;
            reader.Skip();
        }
        LeaveList(reader);
    }
    if (!bAdded)
        AddDefaultPlatforms(io_project);

    if (IProjectManager* pProjects = IProjectManager::m_pInstance)
        pProjects->SetLoadedProject(&io_project);
    io_project.GetAuthoringPlaybackPlatform();
    return PersistResult::Ok;
}

PersistResult SavePlatforms(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter)
{
    std::vector<std::tuple<CStdStr<wchar_t>, CStdStr<wchar_t>, CStdStr<wchar_t>>> rows;
    for (const auto& platform : in_project.GetPlatforms())
        if (platform)
            rows.emplace_back(platform->GetName(), platform->GetBasePlatformName(),
                              StringHelp::ConvertDvGuidToString(platform->GetGuid()));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& in_left, const auto& in_right)
                     { return NaturalNameLess(std::get<0>(in_left), std::get<0>(in_right)); });

    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("Platforms", za::XmlElementType_Members);
    for (const auto& [name, base, id] : rows)
    {
        writer.WriteStartElement("Platform", za::XmlElementType_Members);
        writer.WriteAttributeString("Name", name);
        writer.WriteAttributeString("ReferencePlatform", base);
        writer.WriteAttributeString("ID", id);
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Ok;
}

PersistResult LoadEnvironmentalSettings(IZProject& io_project, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Ok;
    if (!AtElementNamed(reader, "ObsOccCurves"))
        return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    if (PersistXml::EnterList(reader))
    {
        if (AtElementNamed(reader, PersistNames::kElemComment))
        {
            const std::optional<std::string> comment = PersistXml::ReadElementText(reader);
            if (!comment)
                return PersistResult::XmlError;
            io_project.SetObsOccComment(PersistXml::WideFromXml(comment->c_str()));
        }
        IPersistHandler* pCurves = PersistXml::FindHandler(PersistNames::CurveElement().c_str());
        if (pCurves == nullptr)
            return PersistResult::UnknownElement;

        while (AtElementNamed(reader, "ObsOccCurve"))
        {
            const int kind = IndexOfText(AttributeText(reader, "CurveXType"), kObsOccKinds, 2);
            const int axis = IndexOfText(AttributeText(reader, "CurveYType"), kObsOccAxes, 3);
            // A pair the project does not know is passed over whole.
            if (kind < 0 || axis < 0 || reader.IsEmptyElement())
            {
                reader.Skip();
                continue;
            }
            reader.Read();
            while (AtElementNamed(reader, "PlatformCurve"))
            {
                const std::string platformText = AttributeText(reader, "Platform");
                bool bEnabled = false;
                ParseBoolText(AttributeText(reader, "EnableCurve").c_str(), bEnabled);
                bool bKnown = false;
                const GUID platform = PlatformTexts::ParsePlatformText(platformText.c_str(), bKnown);

                CSmartPtr<IPersistable> curve;
                if (PersistXml::EnterList(reader))
                {
                    if (reader.GetNodeType() == za::XmlNode_Element)
                    {
                        const PersistResult loaded = LoadPlatformCurve(*pCurves, in_pReader, curve);
                        if (IsPersistFailure(loaded))
                            return loaded;
                    }
                    if (reader.IsEof())
                        return PersistResult::XmlError;
                    LeaveList(reader);
                }

                IZObject* pCurve = dynamic_cast<IZObject*>(curve.Get());
                if (bKnown)
                {
                    if (pCurve)
                        io_project.SetObsOccCurve(kind, axis, platform, pCurve);
                    io_project.SetObsOccCurveEnabled(kind, axis, platform, bEnabled);
                }
                else
                    PlatformTexts::ReportUnknownPlatform(pCurve, platformText.c_str());
            }
            if (reader.IsEof())
                return PersistResult::XmlError;
            LeaveList(reader);
        }
        LeaveList(reader);
    }
    LeaveList(reader);
    return PersistResult::Ok;
}

PersistResult SaveEnvironmentalSettings(const IZProject& in_project, IZorrinDocumentWriter* in_pWriter)
{
    IPersistHandler* pCurves = PersistXml::FindHandler(PersistNames::CurveElement().c_str());
    if (pCurves == nullptr)
        return PersistResult::UnknownElement;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement("EnvironmentalSettings", za::XmlElementType_Members);
    writer.WriteStartElement("ObsOccCurves", za::XmlElementType_Members);
    writer.WriteStartElement(PersistNames::kElemComment, za::XmlElementType_Members);
    writer.WriteString(in_project.GetObsOccComment());
    writer.WriteEndElement();
    for (int kind = 0; kind < 2; ++kind)
        for (int axis = 0; axis < 3; ++axis)
        {
            writer.WriteStartElement("ObsOccCurve", za::XmlElementType_Members);
            writer.WriteAttributeString("CurveXType", PersistXml::WideFromXml(kObsOccKinds[kind]));
            writer.WriteAttributeString("CurveYType", PersistXml::WideFromXml(kObsOccAxes[axis]));
            IZProject::PlatformCurveMap curves;
            in_project.GetObsOccCurveMap(kind, axis, curves);
            for (const auto& [platform, info] : curves)
            {
                // Only a platform's own curve: the shared one written under every platform
                // would come back as copies with one GUID.
                const CStdStr<wchar_t> platformText = PlatformTexts::PlatformToText(platform, true);
                if (!info.curve || platformText.empty())
                    continue;
                writer.WriteStartElement("PlatformCurve", za::XmlElementType_Members);
                writer.WriteAttributeString("Platform", platformText);
                writer.WriteAttributeString("EnableCurve", StringHelp::BoolToString(info.enabled));
                const PersistResult saved = pCurves->Save(info.curve.Get(), in_pWriter);
                if (IsPersistFailure(saved))
                    return saved;
                writer.WriteEndElement();
            }
            writer.WriteEndElement();
        }
    writer.WriteEndElement();
    writer.WriteEndElement();
    return PersistResult::Ok;
}
} // namespace ProjectPlatformLists
