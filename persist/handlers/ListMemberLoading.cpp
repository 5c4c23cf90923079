#include "persist/handlers/ListMemberLoading.h"

#include <string>

#include "base/data/XmlReader.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IZorrinDocumentReader.h"

namespace
{
// The member's own text as the document the member's handler reads; load errors go to the
// document being read, at the member's lines there.
class MemberDocumentReader final : public IZorrinDocumentReader
{
public:
    MemberDocumentReader(za::XmlOwnedText in_text, IZorrinDocumentReader* in_pDocument, int in_firstLine)
        : m_reader(za::XmlReader::OwnedText(in_text.release(), &FreeMemberText)), m_pDocument(in_pDocument),
          m_firstLine(in_firstLine)
    {
        m_reader.MoveToContent();
    }

    za::XmlReader* GetXmlReader() override { return &m_reader; }
    void SetLoadError(const LoadError& in_error) override
    {
        LoadError error = in_error;
        if (error.line > 0 && m_firstLine > 0)
            error.line += m_firstLine - 1;
        m_pDocument->SetLoadError(error);
    }

private:
    static void FreeMemberText(const char* in_pText) { za::XmlTextFree()(const_cast<char*>(in_pText)); }

    za::XmlReader m_reader;
    IZorrinDocumentReader* m_pDocument;
    int m_firstLine;
};
} // namespace

namespace ListMemberLoading
{
PersistResult LoadMember(IPersistHandler& in_handler, IZorrinDocumentReader* in_pReader,
                         CSmartPtr<IPersistable>& out_object, bool& out_bCreated, std::uint32_t in_uCreationFlags)
{
    out_object = nullptr;
    out_bCreated = false;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const int firstLine = reader.GetLineNumber();
    za::XmlOwnedText text = reader.ReadOuterXmlUtf8();
    if (!text)
        return PersistResult::XmlError;
    MemberDocumentReader member(std::move(text), in_pReader, firstLine);

    IPersistable* pCreated = nullptr;
    const PersistResult created = in_handler.CreateObject(pCreated, &member, in_uCreationFlags);
    CSmartPtr<IPersistable> object;
    object.Attach(pCreated);
    if (IsPersistFailure(created))
        return created;
    out_bCreated = true;
    const PersistResult loaded = in_handler.Load(object.Get(), &member);
    if (IsPersistFailure(loaded))
        return loaded;
    out_object = object;
    return loaded;
}

void LogDroppedMember(const char* in_szListName, const char* in_szElement, int in_line)
{
    CStdStr<wchar_t> line;
    line.Format(L"%d", in_line);
    LoadLogEntries::Add("UnloadedListElement",
                        {LoadLogEntries::Text(PersistXml::WideFromXml(in_szListName)),
                         LoadLogEntries::Text(PersistXml::WideFromXml(in_szElement)), LoadLogEntries::Text(line)});
}

void SkipMember(za::XmlReader& io_reader, const char* in_szListName)
{
    LogDroppedMember(in_szListName, io_reader.GetLocalNameUtf8(), io_reader.GetLineNumber());
    io_reader.Skip();
}

void SkipRestOf(za::XmlReader& io_reader, const char* in_szListName)
{
    while (!io_reader.IsEof() && io_reader.GetNodeType() != za::XmlNode_EndElement &&
           io_reader.GetNodeType() != za::XmlNode_None)
    {
        if (io_reader.GetNodeType() == za::XmlNode_Element)
            SkipMember(io_reader, in_szListName);
        else
            io_reader.Read();
    }
}
} // namespace ListMemberLoading
