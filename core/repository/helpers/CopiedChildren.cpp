#include "core/repository/helpers/CopiedChildren.h"

#include "core/repository/helpers/ZObjectHierarchy.h"

CopiedChildren::CopiedChildren(const IZObject& in_source, const IZObject& in_copy, bool in_bAllDescendants)
{
    if (in_bAllDescendants)
    {
        ZObjectHelpers::GetRecursiveChildrenList(&in_source, m_sources, ZObjectType_None);
        ZObjectHelpers::GetRecursiveChildrenList(&in_copy, m_copies, ZObjectType_None);
        return;
    }
    ZObjectHelpers::GetSmartChildrenList(&in_source, m_sources);
    ZObjectHelpers::GetSmartChildrenList(&in_copy, m_copies);
}

std::size_t CopiedChildren::PositionOf(const GUID& in_sourceObject) const
{
    for (std::size_t position = 0; position < m_sources.size(); ++position)
        if (m_sources[position] && m_sources[position]->GetGuid() == in_sourceObject)
            return position;
    return m_copies.size();
}

GUID CopiedChildren::CopyOf(const GUID& in_sourceObject) const
{
    const IZObject* pCopy = nullptr;
    const std::size_t position = PositionOf(in_sourceObject);
    if (position < m_copies.size())
        pCopy = m_copies[position].Get();
    return pCopy ? pCopy->GetGuid() : GUID{};
}

IZObject* CopiedChildren::CopyOf(const IZObject* in_pSourceObject) const
{
    if (!in_pSourceObject)
        return nullptr;
    for (std::size_t position = 0; position < m_sources.size() && position < m_copies.size(); ++position)
        if (m_sources[position].Get() == in_pSourceObject)
            return m_copies[position].Get();
    return nullptr;
}
