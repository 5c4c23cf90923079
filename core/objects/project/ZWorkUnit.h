#pragma once
// The work unit (object type 2), in one of three roles: the top work unit of a category (a
// physical folder without parent), a physical folder below it, or a file work unit whose objects
// are written to one document. It decides what it may hold by its category, knows whether its
// document needs saving, whether the user loaded it, and how it is written.
#include <cstdint>

#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/repository/undo/IUndoEvent.h"

class ZWorkUnit final : public ZObjectBase<IZObject, 1>, public IZWorkUnit
{
    using Base = ZObjectBase<IZObject, 1>;

public:
    explicit ZWorkUnit(std::uint32_t in_creationFlags);

    // IZWorkUnit.
    void SetCategory(ZObjectCategories::Category in_category) override { m_category = in_category; }
    ZObjectCategories::Category GetCategory() const override { return m_category; }
    void SetPhysicalFolder() override;
    bool IsPhysicalFolder() const override { return m_bPhysicalFolder; }
    bool IsDefaultWorkUnit() const override;
    bool IsLoaded() const override { return m_bLoaded; }
    bool IsDirty() const override { return m_bDirty; }
    void ClearDirty() override;
    void InheritLoadingCategory() override;
    void SetLinkedID(const GUID& in_guid) override { m_linkedId = in_guid; }
    GUID GetLinkedID() const override { return m_linkedId; }
    void SetPersistMode(std::uint32_t in_mode) override { m_persistMode = in_mode; }
    std::uint32_t GetPersistMode() const override { return m_persistMode; }

    // IZObject.
    ZObjectType GetType() const override { return ZObjectType_WorkUnit; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"WorkUnit"; }
    // "Inclusion" is hidden (0x10) where the work unit has no per-platform inclusion.
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    // A file work unit turns dirty (during undo and redo: dirty when the history differs from
    // the save point); a physical folder marks the project modified instead.
    void MarkModified() override;
    // Built once, from the category and the physical-folder flag of the first request.
    const IZObject::ClassInfo& GetClassInfo() const override;
    void FireCreated() override;
    void OnLoaded() override;
    // A name that cannot name a file or folder (separators, dots, control characters, reserved
    // device names) is refused outside loading; the parent's document is marked modified in
    // every other case, the unchanged name included.
    void SetName(const CStdStr<wchar_t>& in_name) override;
    // Not for a top work unit, a default work unit or an unloaded one.
    bool CanRename() const override;
    bool CanAddChild(IZObject* in_pChild) const override;
    bool AddChild(IZObject* in_pChild) override;
    bool RemoveChild(IZObject* in_pChild) override;
    void SetParent(IZObject* in_pParent, bool in_bLoading) override;
    // A physical folder answers the open project's project object.
    void GetParentOrOwner(CSmartPtr<IZObject>& out_object) const override;
    bool HasInclusion() const override;
    // Only into another work unit: category, physical-folder flag and class record go along, the
    // copy is loaded; dirty state, save point, linked id and persist mode stay behind.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

private:
    void SetDirty(bool in_bDirty);
    void FireDirtyChanged();

    mutable IZObject::ClassInfo m_classInfo;
    ZObjectCategories::Category m_category = ZObjectCategories::None;
    bool m_bPhysicalFolder = false;
    bool m_bDirty = false;
    bool m_bLoaded = false;
    // Compared for identity only, never dereferenced.
    const IUndoEvent* m_pSavePoint = nullptr;
    GUID m_linkedId{};
    std::uint32_t m_persistMode = PersistMode_Standalone;
};
