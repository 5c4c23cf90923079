#pragma once
// Used by the media-id manager's own sources only.
#include "core/audiofiles/MediaIdManager.h"
#include "core/project/ProjectManager.h"

// Reads once whether ids are kept in the work units and keeps the answer for every step, also
// of nested invalidations; gives it up at the end, also when an exception leaves.
class MediaIdManager::AnswerCacheScope
{
public:
    explicit AnswerCacheScope(MediaIdManager& io_manager) : m_manager(io_manager)
    {
        const ProjectManager* pProjects = ProjectManager::m_pInstance;
        if (!pProjects || !pProjects->GetProject())
            return;
        if (m_manager.m_cachedAnswerNesting == 0)
            m_manager.m_bCachedIdsInWorkUnits = m_manager.AreMediaIdsInWorkUnits();
        ++m_manager.m_cachedAnswerNesting;
        m_bRaised = true;
    }
    ~AnswerCacheScope()
    {
        if (m_bRaised)
            --m_manager.m_cachedAnswerNesting;
    }
    AnswerCacheScope(const AnswerCacheScope&) = delete;
    AnswerCacheScope& operator=(const AnswerCacheScope&) = delete;

private:
    MediaIdManager& m_manager;
    bool m_bRaised = false;
};
