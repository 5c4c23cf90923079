// Writing one work unit to its document.
#include "base/fs/Path.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "persist/document/IPersistFileWriter.h"

using ZObjectCategories::Category;

namespace
{
// The work unit's own category, else the first one set on a work unit above it (nested work
// units may not carry theirs).
Category CategoryOfWorkUnit(const IZWorkUnit& in_workUnit, const IZObject& in_object)
{
    if (in_workUnit.GetCategory() != ZObjectCategories::None)
        return in_workUnit.GetCategory();
    for (const IZObject* pUp = in_object.GetParent(); pUp; pUp = pUp->GetParent())
        if (const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(pUp))
            if (pWorkUnit->GetCategory() != ZObjectCategories::None)
                return pWorkUnit->GetCategory();
    return ZObjectCategories::None;
}

// Open, write and commit; the last status obtained. A commit that fails is a failure even after
// a successful write.
PersistResult WriteWorkUnitDocument(IPersistFileWriter& io_writer, const DocumentInfo& in_info,
                                    const ElementGroups& in_groups)
{
    PersistResult result = io_writer.Open(in_info, false);
    if (result == PersistResult::Ok)
        result = io_writer.Write(in_groups);
    const int committed = io_writer.Close();
    if (result == PersistResult::Ok && committed != 1)
        result = PersistResult::Failed;
    return result;
}
} // namespace

PersistResult ProjectManager::SaveWorkUnit(IZWorkUnit* in_pWorkUnit, CStdStr<wchar_t>& out_path) const
{
    out_path.clear();
    auto* pObject = dynamic_cast<IZObject*>(in_pWorkUnit);
    if (!pObject || in_pWorkUnit->IsPhysicalFolder())
        return PersistResult::InvalidObject;

    const Category category = CategoryOfWorkUnit(*in_pWorkUnit, *pObject);
    CStdStr<wchar_t> path;
    // A name that cannot name a file, or a path that leaves the category's folder, is never
    // written.
    if (!WorkUnitHelpers::GetWorkUnitFilePath(pObject, path, false) ||
        !WorkUnitHelpers::IsPathInsideFolder(WorkUnitHelpers::GetWorkUnitFolder(category), path))
        return PersistResult::InvalidObject;
    out_path = path;

    AddIgnoreFileForHooks(path, category);
    PersistResult result = PersistResult::InvalidObject;
    // Something else (a file) in the folder's place counts as a folder that cannot be made.
    const za::Path folder(za::Path(path).GetParent());
    if (folder.CreateDirectories() && folder.DirectoryExists())
    {
        auto* pService = za::FindService<IPersistService>(ServiceId::PersistService);
        IPersistFileWriter* pWriter = pService ? pService->CreateWriter(path) : nullptr;
        result = PersistResult::Failed;
        if (pWriter)
        {
            DocumentInfo info;
            info.ID = pObject->GetGuid();
            info.Type = Persist::DocumentType_WorkUnit;
            const IZObject* pRoot = WorkUnitHelpers::GetRootWorkUnitFile(pObject);
            if (pRoot && pRoot != pObject && pRoot->GetType() == ZObjectType_WorkUnit)
                info.RootDocumentID = pRoot->GetGuid();

            ElementGroups groups(1);
            groups[0].name = za::WideToUtf8(WorkUnitHelpers::WorkUnitTypeToDocSection(category).c_str());
            groups[0].objects.emplace_back(pObject);
            result = WriteWorkUnitDocument(*pWriter, info, groups);
            pWriter->Release();
            if (result == PersistResult::Ok)
                in_pWorkUnit->ClearDirty();
        }
    }
    ClearIgnoreFileForHooks(category);
    return result;
}
