#pragma once
// Doubles for the object helpers: work units and folders that keep a category, a project
// manager with top work units and a current platform, a preset manager, an editing manager,
// and a fixture whose repository has started (so the class-information table answers).
#include <map>
#include <set>
#include <string_view>

#include "base/strings/AsciiCase.h"
#include "common/KernelTestDoubles.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/ZTestObject.h"
#include "common/ProjectManagerDouble.h"
#include "core/repository/IEditingManager.h"
#include "core/services/IPresetManager.h"

namespace ohtest
{
class TestWorkUnit : public ZTestObject, public IZWorkUnit
{
public:
    TestWorkUnit(ZObjectCategories::Category in_category, bool in_bPhysicalFolder)
        : ZTestObject(ZObjectType_WorkUnit), m_category(in_category), m_bPhysicalFolder(in_bPhysicalFolder)
    {
    }
    bool IsLoaded() const override { return m_bLoaded; }
    ZObjectCategories::Category GetCategory() const override { return m_category; }
    bool IsPhysicalFolder() const override { return m_bPhysicalFolder; }
    bool IsDefaultWorkUnit() const override
    {
        const CStdStr<wchar_t>& name = GetName();
        return za::EqualsNoAsciiCase(std::wstring_view(name.c_str(), name.size()),
                                     std::wstring_view(L"Default Work Unit")) &&
               GetParent() && !GetParent()->GetParent();
    }
    bool CanRename() const override { return GetParent() && !IsDefaultWorkUnit() && m_bLoaded; }
    void SetCategory(ZObjectCategories::Category in_category) override { m_category = in_category; }
    void SetPhysicalFolder() override { m_bPhysicalFolder = true; }
    bool IsDirty() const override { return false; }
    void ClearDirty() override {}
    void InheritLoadingCategory() override {}
    void SetLinkedID(const GUID&) override {}
    GUID GetLinkedID() const override { return {}; }
    void SetPersistMode(std::uint32_t) override {}
    std::uint32_t GetPersistMode() const override { return 0; }

    // A work unit's record depends on its category; the test gives what it needs.
    const ZObjectClassInfo& GetClassInfo() const override { return m_classInfo; }

    ZObjectClassInfo m_classInfo;
    ZObjectCategories::Category m_category;
    bool m_bPhysicalFolder;
    bool m_bLoaded = true;
};

class TestFolder : public ZTestObject, public IZVirtualFolder
{
public:
    explicit TestFolder(ZObjectCategories::Category in_category)
        : ZTestObject(ZObjectType_Folder), m_category(in_category)
    {
    }
    void SetCategory(ZObjectCategories::Category in_category) override { m_category = in_category; }
    ZObjectCategories::Category GetCategory() const override { return m_category; }
    void InheritLoadingCategory() override {}
    ZObjectCategories::Category m_category;
};

// A reference record whose owner, target, stored name and status the test sets.
class TestReference : public RefCountBase<IObjectReference>
{
public:
    GUID GetTargetGuid() const override { return m_pTarget ? m_pTarget->GetGuid() : m_target; }
    const CStdStr<wchar_t>& GetTargetName() override { return m_name; }
    void GetTarget(CSmartPtr<IZObject>& out_target) const override { out_target = m_pTarget; }
    GUID GetTargetWorkUnitGuid() const override { return {}; }
    std::int32_t GetKind() const override { return ReferenceKind::Named; }
    const ROString& GetPropertyName() const override { return m_property; }
    const GUID& GetPlatformGuid() const override { return m_platform; }
    const ROString& GetPluginName() const override { return m_pluginName; }
    std::uint32_t GetPluginClassId() const override { return 0; }
    void RefreshTargetName() override {}
    bool IsResolved() const override { return m_pTarget != nullptr; }
    void ResolveAndNotify() override {}
    void DetachTarget() override {}
    std::uint32_t GetStatus() const override { return m_status; }
    IObjectReferenceOwner* GetReferenceOwner() const override { return m_pOwner; }
    void NotifyIfUnresolved() override {}
    void OnTargetAttached() override {}
    void OnTargetDetaching() override {}

    IObjectReferenceOwner* m_pOwner = nullptr;
    IZObject* m_pTarget = nullptr;
    GUID m_target{};
    CStdStr<wchar_t> m_name;
    std::uint32_t m_status = ReferenceStatus_Bound;
    ROString m_property{"Target"};
    ROString m_pluginName;
    GUID m_platform{};
};

class TestProjectManager : public ktest::ProjectManagerDouble
{
public:
    bool GetTopWorkUnit(ZObjectCategories::Category in_category, CSmartPtr<IZObject>& out_workUnit) const override
    {
        const auto it = m_tops.find(in_category);
        if (it == m_tops.end())
            return false;
        out_workUnit = it->second;
        return true;
    }
    void AddToDefaultWorkUnit(IZObject* in_pObject) override { m_addedToDefault.push_back(in_pObject); }

    std::map<ZObjectCategories::Category, CSmartPtr<IZObject>> m_tops;
    std::vector<CSmartPtr<IZObject>> m_addedToDefault;
};

class TestPresetManager : public IPresetManager
{
public:
    TestPresetManager() : m_pPrevious(m_pInstance) { m_pInstance = this; }
    ~TestPresetManager() { m_pInstance = m_pPrevious; }
    void InsertPresetObject(IZObject* in_pObject) override { m_presets.insert(in_pObject); }
    void ErasePresetObject(IZObject* in_pObject) override { m_presets.erase(in_pObject); }
    bool IsPresetObject(const IZObject* in_pObject) const override
    {
        return m_presets.count(const_cast<IZObject*>(in_pObject)) != 0;
    }
    bool GetPresets(std::uint32_t in_classId, std::vector<CSmartPtr<IZObject>>& io_presets) const override
    {
        for (IZObject* pPreset : m_presets)
        {
            const std::uint32_t classId =
                (pPreset->GetType() == ZObjectType_Effect || pPreset->GetType() == ZObjectType_SourcePlugin)
                    ? pPreset->GetClassId()
                    : pPreset->GetClassInfo().classId;
            if (classId == in_classId)
                io_presets.emplace_back(pPreset);
        }
        return !io_presets.empty();
    }
    std::set<IZObject*> m_presets;

private:
    IPresetManager* m_pPrevious;
};

class TestEditingManager : public ktest::TestService, public IEditingManager
{
public:
    bool IsInPlayback() const override { return m_bPlayback; }
    bool m_bPlayback = false;
};

// A started repository (its class-information table installed) and an undo manager.
class HelperFixture : public ktest::KernelFixture
{
protected:
    HelperFixture() { m_pRepository->Init(); }

    // A work unit or folder double, registered in the repository.
    template <class T, class... Args> CSmartPtr<T> Make(const wchar_t* in_pszName, Args... in_args)
    {
        CSmartPtr<T> object;
        object.Attach(new T(in_args...));
        object->SetName(in_pszName);
        object->RegenerateGuid();
        m_pRepository->RegisterObject(object.Get());
        return object;
    }

    ktest::TestUndoMgr m_undo;
    ktest::TestUndoFactory m_events;
};
} // namespace ohtest
