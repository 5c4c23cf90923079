// Creating objects through tree nodes: new children and new parents, and what new work units
// and physical folders need on disk.
#include <memory>

#include "base/fs/FileHelp.h"
#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/media/IZSound.h"
#include "core/project/IProjectManager.h"
#include "core/project/NodeFactory.h"
#include "core/project/ProjectManager.h"
#include "core/project/TreeNodeWithObject.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoRecordingPause.h"
#include "core/services/DVMessageBox.h"
#include "core/services/constants/PropNames.h"

namespace
{
constexpr std::uint32_t kNodeErrorStyle = 0x10;

// A state of the object held for the life of the scope.
class HeldObjectState
{
public:
    HeldObjectState(IZObject* in_pObject, std::uint32_t in_state) : m_pObject(in_pObject), m_state(in_state)
    {
        if (m_pObject)
            m_pObject->PushStateFlags(m_state);
    }
    ~HeldObjectState()
    {
        if (m_pObject)
            m_pObject->PopStateFlags(m_state);
    }
    HeldObjectState(const HeldObjectState&) = delete;
    HeldObjectState& operator=(const HeldObjectState&) = delete;

private:
    IZObject* m_pObject;
    std::uint32_t m_state;
};

void ShowWorkUnitSaveError(const CStdStr<wchar_t>& in_path)
{
    CStdStr<wchar_t> text = StringHelp::Localize(L"Unable to save this Work Unit file:\r\n\r\n        {0}");
    const std::size_t at = text.find(L"{0}");
    if (at != CStdStr<wchar_t>::npos)
        text.replace(at, 3, in_path);
    DVMessageBox(text.c_str(), StringHelp::Localize(L"Error saving Work Unit").c_str(), kNodeErrorStyle, nullptr);
}

void MakePhysicalFolderOnDisk(ZObjectCategories::Category in_category, IZObject* in_pFolder)
{
    const bool bPostStep = WorkUnitHelpers::PreCreateWorkUnitInWorkgroup(in_pFolder, false);
    CStdStr<wchar_t> path;
    if (!WorkUnitHelpers::GetWorkUnitFilePath(in_pFolder, path, false))
        return;
    ProjectManager* pManager = ProjectManager::m_pInstance;
    // Our own new folder is no change from outside.
    if (pManager)
        pManager->AddIgnoreFileForHooks(path, in_category);
    const bool bMade = FileHelp::EnsureDirectoryExists(path.c_str());
    if (bMade && bPostStep)
        WorkUnitHelpers::PostCreateWorkUnitInWorkgroup(in_pFolder, false);
    if (pManager)
    {
        if (pManager->m_project)
            pManager->m_project->MarkModified();
        pManager->ClearIgnoreFileForHooks(in_category);
    }
}

void SaveNewWorkUnit(IZObject* in_pObject, bool in_bAddWithoutAsking)
{
    auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(in_pObject);
    if (!pWorkUnit)
        return;
    const bool bPostStep = WorkUnitHelpers::PreCreateWorkUnitInWorkgroup(in_pObject, in_bAddWithoutAsking);
    CStdStr<wchar_t> path;
    PersistResult result = PersistResult::Failed;
    if (ProjectManager* pManager = ProjectManager::m_pInstance)
        result = pManager->SaveWorkUnit(pWorkUnit, path);
    if (path.empty())
        WorkUnitHelpers::GetWorkUnitFilePath(in_pObject, path, false);
    if (IsPersistFailure(result))
        ShowWorkUnitSaveError(path);
    else if (bPostStep)
        WorkUnitHelpers::PostCreateWorkUnitInWorkgroup(in_pObject, in_bAddWithoutAsking);
}
} // namespace

bool TreeNodeWithObject::NeedUndoResetWhenAddingParent(NodeType in_type)
{
    return in_type == NodeType_PhysicalFolder || in_type == NodeType_WorkUnit;
}

CSmartPtr<IZObject> TreeNodeWithObject::CreateWObject(NodeType in_type, IZObject* in_pParent,
                                                      const CStdStr<wchar_t>& in_name, bool in_bAddWithoutAsking)
{
    IDataManager* pRepository = IDataManager::Get();
    const ZObjectType objectType = ConvertObjectType(in_type);
    if (!in_pParent || !pRepository || objectType == ZObjectType_None)
        return {};
    // Work units and physical folders are written to disk at once: their creation is not undone.
    const UndoRecordingPause noUndo(NeedUndoResetWhenAddingParent(in_type));

    CSmartPtr<IZObject> object;
    object.Attach(pRepository->CreateObject(objectType, 0, GUID{}, 0));
    if (!object)
        return {};
    const ZObjectCategories::Category category = ZObjectCategories::GetZObjectCategory(in_pParent);
    InitObject(category, in_type, object.Get());
    {
        const HeldObjectState quiet(object.Get(), IPropertySet::State_UndoOff);
        object->SetName(in_name);
    }
    if (!in_pParent->CanAddChild(object.Get()) || !in_pParent->AddChild(object.Get()))
    {
        object->Delete();
        return {};
    }
    PostInitObject(category, in_type, object.Get(), in_bAddWithoutAsking);
    return object;
}

void TreeNodeWithObject::InitObject(ZObjectCategories::Category in_category, NodeType in_type, IZObject* in_pObject)
{
    if (!in_pObject)
        return;
    if (in_pObject->GetType() == ZObjectType_Folder)
    {
        if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(in_pObject))
            pFolder->SetCategory(in_category);
        return;
    }
    switch (in_type)
    {
    case NodeType_SoundVoice:
        if (auto* pSound = dynamic_cast<IZSound*>(in_pObject))
            pSound->SetIsVoice(true);
        break;
    case NodeType_SequenceContainer:
        in_pObject->SetValue(PropertyDescriptor(IProjectManager::m_pInstance
                                                    ? IProjectManager::m_pInstance->CurrentPlatformGUID()
                                                    : GUID{},
                                                PropNames::RandomOrSequence),
                             za::Variant(std::int16_t{0}));
        break;
    case NodeType_PhysicalFolder:
    case NodeType_WorkUnit:
        if (auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(in_pObject))
        {
            if (in_type == NodeType_PhysicalFolder)
                pWorkUnit->SetPhysicalFolder();
            pWorkUnit->SetCategory(in_category);
        }
        break;
    default: break;
    }
}

void TreeNodeWithObject::PostInitObject(ZObjectCategories::Category in_category, NodeType in_type,
                                        IZObject* in_pObject, bool in_bAddWithoutAsking)
{
    if (!in_pObject)
        return;
    if (in_type == NodeType_PhysicalFolder)
        MakePhysicalFolderOnDisk(in_category, in_pObject);
    else if (in_type == NodeType_WorkUnit)
        SaveNewWorkUnit(in_pObject, in_bAddWithoutAsking);
}

bool TreeNodeWithObject::AddParentToNodes(const NodeList& in_nodes, NodeType in_type, const CStdStr<wchar_t>& in_name,
                                          GUID& out_guid)
{
    if (in_nodes.empty() || !in_nodes.front() || !in_nodes.front()->Parent())
        return false;
    PMTreeNode* pParent = in_nodes.front()->Parent();
    if (!pParent->IsAllChildren(in_nodes))
        return false;

    bool bCreated = false;
    bool bDone = false;
    {
        AutoComplexUndo group(StringHelp::Localize(L"New Parent").c_str());
        group.Open(nullptr);
        GUID created{};
        bCreated = pParent->AddChild(in_type, in_name, created);
        if (bCreated)
        {
            out_guid = created;
            CSmartPtr<IZObject> object;
            if (IDataManager* pRepository = IDataManager::Get())
                object.Attach(pRepository->GetObject(created));
            std::unique_ptr<TreeNodeWithObject> newParent(object ? NodeFactory::CreateNode(pParent, object.Get())
                                                                  : nullptr);
            if (newParent)
            {
                pParent->GetExpandedChildren().insert(created);
                auto* pParentNode = dynamic_cast<TreeNodeWithObject*>(pParent);
                const HeldObjectState batch(pParentNode ? pParentNode->GetObject() : nullptr,
                                            IPropertySet::State_ChildListBatch);
                bDone = true;
                for (PMTreeNode* pNode : in_nodes)
                    if (!pNode->Move(newParent.get()))
                    {
                        bDone = false;
                        break;
                    }
            }
        }
    }

    // The new work unit or folder is on disk already and its creation was not recorded: the
    // history before it no longer applies, and the project must say what is on disk. A refused
    // call has changed nothing, so it leaves both alone.
    if (bCreated && NeedUndoResetWhenAddingParent(in_type))
    {
        if (IUndoMgr::m_instance)
            IUndoMgr::m_instance->Clear();
        if (ProjectManager* pManager = ProjectManager::m_pInstance)
        {
            std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> results;
            pManager->SaveProject(results);
        }
    }
    return bDone;
}
