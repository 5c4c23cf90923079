#pragma once
// Walks the child elements of the element the reader stands on, telling whether the element
// ended where its children ended.
#include <string>

#include "base/data/IXmlReader.h"

class PluginXmlChildren
{
public:
    // Stands on the parent's start tag; an empty element is passed over at once.
    explicit PluginXmlChildren(za::IXmlReader& io_reader) : m_reader(io_reader)
    {
        if (m_reader.GetNodeType() != za::XmlNode_Element)
            m_bDone = true;
        else if (m_reader.IsEmptyElement())
        {
            m_reader.Read();
            m_bDone = m_bEnded = true;
        }
        else if (!m_reader.Read())
            m_bDone = true;
    }

    // Stands on the next child's start tag (the caller consumes it whole); false once the parent's
    // end tag was passed or the document ended.
    bool Next(std::string& out_name)
    {
        while (!m_bDone)
        {
            const int type = m_reader.MoveToContent();
            if (m_reader.IsEof())
                m_bDone = true;
            else if (type == za::XmlNode_EndElement)
            {
                m_reader.Read();
                m_bDone = m_bEnded = true;
            }
            else if (type == za::XmlNode_Element)
            {
                out_name = m_reader.GetLocalNameUtf8();
                return true;
            }
            else if (!m_reader.Read())
                m_bDone = true;
        }
        return false;
    }

    // Whether the parent's end tag was reached.
    bool Ended() const { return m_bEnded; }

private:
    za::IXmlReader& m_reader;
    bool m_bDone = false;
    bool m_bEnded = false;
};
