#include "persist/handlers/AudioNodePersistHandler.h"

#include <cstring>

#include "base/data/XmlReader.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"

AudioNodePersistHandler::AudioNodePersistHandler(const char* in_szElementName, const char* in_szOwnList)
    : m_szElementName(in_szElementName), m_szOwnList(in_szOwnList)
{
}

void AudioNodePersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* szName :
         {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList", L"PositioningInfo", L"StateInfo"})
        io_names.push_back(szName);
    if (m_szOwnList)
        io_names.push_back(PersistXml::WideFromXml(m_szOwnList));
}

bool AudioNodePersistHandler::IsOwnList(IZorrinDocumentReader* in_pReader) const
{
    return m_szOwnList && PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), m_szOwnList);
}

bool AudioNodePersistHandler::IsOwnList(const CStdStr<wchar_t>& in_childName) const
{
    return m_szOwnList && in_childName == PersistXml::WideFromXml(m_szOwnList);
}
