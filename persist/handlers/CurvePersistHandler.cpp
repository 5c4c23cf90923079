#include "persist/handlers/CurvePersistHandler.h"

#include <cstring>
#include <optional>
#include <string>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/editing/curves/CurveHelpers.h"
#include "core/objectmodel/IZ2DPath.h"
#include "core/objectmodel/IZCurve.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr std::int32_t kLinearSegmentShape = 4;

bool IsCurrentElement(za::XmlReader& in_reader, const char* in_szName)
{
    return in_reader.GetNodeType() == za::XmlNode_Element && std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0;
}

// The text of the current element, whatever its name; failed when it is no element or the
// document ends.
PersistResult ReadPointText(za::XmlReader& in_reader, std::string& out_text)
{
    if (in_reader.GetNodeType() != za::XmlNode_Element)
        return PersistResult::Failed;
    std::optional<std::string> text = PersistXml::ReadElementText(in_reader);
    if (!text)
        return PersistResult::Failed;
    out_text = std::move(*text);
    return PersistResult::Ok;
}

PersistResult ReadPointNumber(za::XmlReader& in_reader, double& out_value)
{
    std::string text;
    if (IsPersistFailure(ReadPointText(in_reader, text)))
        return PersistResult::Failed;
    return PersistXml::NumberFromText(text.c_str(), out_value);
}

// An optional "-" and decimal digits that fit in 32 bits (a negative value as its pattern);
// the rest of the text is ignored.
bool PointIntegerOfText(const std::string& in_text, std::uint32_t& out_value)
{
    const char* p = in_text.c_str();
    const bool bNegative = *p == '-';
    if (bNegative)
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    std::uint64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        if (value > (bNegative ? 0x80000000ull : 0xFFFFFFFFull))
            return false;
    }
    out_value = bNegative ? static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(value))
                          : static_cast<std::uint32_t>(value);
    return true;
}

void WritePointElement(za::IXmlWriter& io_writer, const char* in_szName, const CStdStr<wchar_t>& in_text)
{
    io_writer.WriteStartElement(in_szName, za::XmlElementType_Members);
    io_writer.WriteString(in_text);
    io_writer.WriteEndElement();
}

CStdStr<wchar_t> PointUnsignedText(std::uint32_t in_value)
{
    CStdStr<wchar_t> text;
    text.Format(L"%u", in_value);
    return text;
}

// One "Point", the reader on its start tag; ends past its end tag.
PersistResult ReadOnePoint(IBaseCurve& io_curve, IZ2DPath* in_pPath, IZCurve* in_pCurve, za::XmlReader& in_reader)
{
    if (in_reader.IsEmptyElement())
        return PersistResult::Failed;
    in_reader.Read();
    double x = 0.0, y = 0.0, z = 0.0;
    if (IsPersistFailure(ReadPointNumber(in_reader, x)) || IsPersistFailure(ReadPointNumber(in_reader, y)))
        return PersistResult::Failed;
    if (IsCurrentElement(in_reader, "ZPos") && IsPersistFailure(ReadPointNumber(in_reader, z)))
        return PersistResult::Failed;
    std::string text;
    std::uint32_t flags = 0;
    if (IsPersistFailure(ReadPointText(in_reader, text)) || !PointIntegerOfText(text, flags))
        return PersistResult::Failed;

    std::size_t index = 0;
    if (in_pPath)
    {
        std::uint32_t time = 0;
        if (IsCurrentElement(in_reader, "Time"))
        {
            if (IsPersistFailure(ReadPointText(in_reader, text)) || !PointIntegerOfText(text, time))
                time = 0;
        }
        in_pPath->AddPoint(IBaseCurve::kAllPoints, x, y, z);
        index = in_pPath->GetPointCount() - 1;
        in_pPath->SetPointTime(index, time);
    }
    else
    {
        in_pCurve->AddPoint(x, y, &index);
        if (IsCurrentElement(in_reader, "SegmentShape"))
        {
            if (IsPersistFailure(ReadPointText(in_reader, text)))
                return PersistResult::Failed;
            in_pCurve->SetSegmentShape(
                index, CurveHelpers::SegmentShapeStrToEnum(za::BasicStringView<char>(text.c_str())), true);
        }
    }
    io_curve.SetPointFlags(index, flags);
    if (in_reader.GetNodeType() != za::XmlNode_EndElement)
        return PersistResult::Failed;
    in_reader.Read();
    return PersistResult::Ok;
}

// One of the path and the curve is given, the other is null.
PersistResult ReadPointList(IBaseCurve& io_curve, IZ2DPath* pPath, IZCurve* pCurve, za::XmlReader& in_reader)
{
    // The bracket closes on every way out, a failed point included.
    const ScopedCurveLoad loading(&io_curve);
    if (!PersistXml::EnterList(in_reader))
        return PersistResult::Consumed;
    while (in_reader.GetNodeType() == za::XmlNode_Element)
    {
        if (std::strcmp(in_reader.GetLocalNameUtf8(), "Point") != 0)
        {
            // The points after another element are not taken, but the reader still ends past
            // the list, so that the elements after it load.
            while (!in_reader.IsEof() && in_reader.GetNodeType() != za::XmlNode_EndElement)
                in_reader.Skip();
            break;
        }
        const PersistResult read = ReadOnePoint(io_curve, pPath, pCurve, in_reader);
        if (IsPersistFailure(read))
            return read;
    }
    in_reader.Read();
    return PersistResult::Consumed;
}

void WritePointList(IBaseCurve& in_curve, za::IXmlWriter& io_writer)
{
    const std::size_t count = in_curve.GetPointCount();
    if (count == 0)
        return;
    const IZ2DPath* pPath = dynamic_cast<const IZ2DPath*>(&in_curve);
    const IZCurve* pCurve = dynamic_cast<const IZCurve*>(&in_curve);
    io_writer.WriteStartElement("PointList", za::XmlElementType_List);
    for (std::size_t i = 0; i < count; ++i)
    {
        double x = 0.0, y = 0.0, z = 0.0;
        in_curve.GetPoint(i, x, y, z);
        std::uint32_t flags = 0;
        in_curve.GetPointFlags(i, flags);
        io_writer.WriteStartElement("Point", za::XmlElementType_Members);
        WritePointElement(io_writer, "XPos", PersistXml::NumberToText(x));
        WritePointElement(io_writer, "YPos", PersistXml::NumberToText(y));
        if (pPath && z != 0.0)
            WritePointElement(io_writer, "ZPos", PersistXml::NumberToText(z));
        WritePointElement(io_writer, "Flags", PointUnsignedText(flags));
        if (pPath)
        {
            std::uint32_t time = 0;
            pPath->GetPointTime(i, time);
            WritePointElement(io_writer, "Time", PointUnsignedText(time));
        }
        else if (pCurve)
        {
            std::int32_t shape = kLinearSegmentShape;
            pCurve->GetSegmentShape(i, shape, true);
            if (shape != kLinearSegmentShape)
                WritePointElement(io_writer, "SegmentShape", CurveHelpers::SegmentShapeEnumToStr(shape));
        }
        io_writer.WriteEndElement();
    }
    io_writer.WriteEndElement();
}
} // namespace

CurvePersistHandler::CurvePersistHandler(const char* in_szElementName)
    : m_elementName(in_szElementName ? in_szElementName : "")
{
}

void CurvePersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"PropertyList");
    io_names.push_back(L"PointList");
}

PersistResult CurvePersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!IsCurrentElement(reader, "PointList"))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    // Curves first: they are the many (one per game-parameter control), and each failed
    // cross-cast walks the whole class tree. No class is both a curve and a path.
    if (auto* pCurve = dynamic_cast<IZCurve*>(in_pObject))
        return ReadPointList(*pCurve, nullptr, pCurve, reader);
    if (auto* pPath = dynamic_cast<IZ2DPath*>(in_pObject))
        return ReadPointList(*pPath, pPath, nullptr, reader);
    return PersistResult::InvalidObject;
}

PersistResult CurvePersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                    IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"PointList")
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pCurve = dynamic_cast<IBaseCurve*>(in_pObject);
    if (pCurve == nullptr || (dynamic_cast<IZ2DPath*>(pCurve) == nullptr && dynamic_cast<IZCurve*>(pCurve) == nullptr))
        return PersistResult::InvalidObject;
    WritePointList(*pCurve, *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
