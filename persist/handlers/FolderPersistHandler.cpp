#include "persist/handlers/FolderPersistHandler.h"

#include "core/objectmodel/IZVirtualFolder.h"
#include "core/project/IProjectManager.h"

void FolderPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* szName : {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList"})
        io_names.emplace_back(szName);
}

PersistResult FolderPersistHandler::LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    const PersistResult common = ObjectPersistHandler::LoadAttributes(in_pObject, in_pReader);
    if (common != PersistResult::Continue)
        return common;
    auto* pFolder = dynamic_cast<IZVirtualFolder*>(in_pObject);
    if (pFolder == nullptr)
        return PersistResult::InvalidObject;
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    pFolder->SetCategory(pProjects ? pProjects->CurrentlyLoadingCategory() : ZObjectCategories::None);
    return PersistResult::Continue;
}
