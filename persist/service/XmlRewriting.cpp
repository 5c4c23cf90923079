#include "persist/service/XmlRewriting.h"

#include <cstring>

#include "base/strings/Utf8.h"

void XmlDocFree::operator()(_xmlDoc* in_pDoc) const
{
    xmlFreeDoc(in_pDoc);
}

namespace XmlRewriting
{
namespace
{
xmlNodeSet* NodeSet(const XPathResultHolder& in_result)
{
    return in_result ? in_result->nodesetval : nullptr;
}

std::wstring::size_type FindSeparator(const std::wstring& in_text, std::wstring::size_type in_from)
{
    return in_text.find_first_of(L"\\/", in_from);
}
} // namespace

XPathResultHolder EvaluateXPath(xmlXPathCompExpr* in_pExpression, xmlXPathContext* in_pContext)
{
    return XPathResultHolder(xmlXPathCompiledEval(in_pExpression, in_pContext));
}

xmlNode* FirstXPathNode(const XPathResultHolder& in_result)
{
    return XPathNodeCursor(in_result).GetNode();
}

void ReplaceXPathNodeText(const XPathResultHolder& in_result, const char* in_szOldText, const char* in_szNewText)
{
    for (XPathNodeCursor cursor(in_result); !cursor.IsAtEnd(); ++cursor)
    {
        xmlNode* pNode = cursor.GetNode();
        xmlChar* pContent = xmlNodeGetContent(pNode);
        const bool bMatches = pContent && std::strcmp(reinterpret_cast<const char*>(pContent), in_szOldText) == 0;
        xmlFree(pContent);
        if (bMatches)
            xmlNodeSetContent(pNode, reinterpret_cast<const xmlChar*>(in_szNewText));
    }
}

bool XPathNodeCursor::IsAtEnd() const
{
    const xmlNodeSet* pSet = NodeSet(m_result);
    return pSet == nullptr || m_index < 0 || m_index >= pSet->nodeNr;
}

xmlNode* XPathNodeCursor::GetNode() const
{
    return IsAtEnd() ? nullptr : NodeSet(m_result)->nodeTab[m_index];
}

xmlNode* FindXmlChildElementIf(xmlNode* in_pParent, const char* in_szName,
                               const std::function<bool(xmlNode*)>& in_predicate)
{
    if (in_pParent == nullptr)
        return nullptr;
    for (xmlNode* pChild = in_pParent->children; pChild; pChild = pChild->next)
    {
        if (pChild->type == XML_ELEMENT_NODE &&
            std::strcmp(reinterpret_cast<const char*>(pChild->name), in_szName) == 0 && in_predicate(pChild))
            return pChild;
    }
    return nullptr;
}

CStdStr<wchar_t> GetTopFolderName(const MigrationContext& in_context, const CStdStr<wchar_t>& in_documentPath)
{
    // Either separator counts: project paths may be written with '/'.
    const std::wstring::size_type last = in_context.projectFilePath.find_last_of(L"\\/");
    if (last == std::wstring::npos)
        return in_documentPath;
    const std::wstring::size_type next = FindSeparator(in_documentPath, last + 1);
    if (next == std::wstring::npos)
        return CStdStr<wchar_t>();
    return in_documentPath.substr(last + 1, next - last - 1);
}

std::string ToUtf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}
} // namespace XmlRewriting
