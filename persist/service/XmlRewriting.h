#pragma once
// The shared toolkit of the migration steps, which rewrite whole parsed documents: scoped XPath
// objects, access to XPath results, text replacement in selected nodes, a child search, the
// category folder of a document and UTF-8 paths.
#include <functional>
#include <memory>
#include <string>

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include "base/strings/StdStr.h"
#include "persist/service/MigrationContext.h"

namespace XmlRewriting
{
struct XPathContextFree
{
    void operator()(xmlXPathContext* in_p) const { xmlXPathFreeContext(in_p); }
};
struct XPathExpressionFree
{
    void operator()(xmlXPathCompExpr* in_p) const { xmlXPathFreeCompExpr(in_p); }
};
struct XPathResultFree
{
    void operator()(xmlXPathObject* in_p) const { xmlXPathFreeObject(in_p); }
};
using XPathContextHolder = std::unique_ptr<xmlXPathContext, XPathContextFree>;
using XPathExpressionHolder = std::unique_ptr<xmlXPathCompExpr, XPathExpressionFree>;
using XPathResultHolder = std::unique_ptr<xmlXPathObject, XPathResultFree>;

// The compiled expression evaluated in the context; empty when the evaluation fails.
XPathResultHolder EvaluateXPath(xmlXPathCompExpr* in_pExpression, xmlXPathContext* in_pContext);

// The first node of the result's node set; null without a result, node set or node.
xmlNode* FirstXPathNode(const XPathResultHolder& in_result);

// Every node of the result's node set whose text content equals the old text byte for byte gets
// the new text; nothing without a result or node set.
void ReplaceXPathNodeText(const XPathResultHolder& in_result, const char* in_szOldText, const char* in_szNewText);

// Walks the nodes of a result's node set by index.
class XPathNodeCursor
{
public:
    explicit XPathNodeCursor(const XPathResultHolder& in_result, int in_index = 0)
        : m_result(in_result), m_index(in_index)
    {
    }
    // True without a result or node set, or once the index reached the node count.
    bool IsAtEnd() const;
    // The node at the index; null at the end.
    xmlNode* GetNode() const;
    int GetIndex() const { return m_index; }
    XPathNodeCursor& operator++()
    {
        ++m_index;
        return *this;
    }

private:
    const XPathResultHolder& m_result;
    int m_index;
};

// The first element child (text and comments passed over) named exactly so for which the
// predicate holds; null for a null parent or when none does.
xmlNode* FindXmlChildElementIf(xmlNode* in_pParent, const char* in_szName,
                               const std::function<bool(xmlNode*)>& in_predicate);

// The project sub-folder that holds the document ("Events" for ...\Events\Sub\X.zwu), empty for
// a document beside the project file; the document's whole path when the project path has no
// separator.
CStdStr<wchar_t> GetTopFolderName(const MigrationContext& in_context, const CStdStr<wchar_t>& in_documentPath);

// The UTF-8 form of the text.
std::string ToUtf8(const CStdStr<wchar_t>& in_text);
} // namespace XmlRewriting
