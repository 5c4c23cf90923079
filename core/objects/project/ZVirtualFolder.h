#pragma once
// The virtual folder (object type 3): groups objects of one category under a name inside a
// work-unit document, with no file or folder of its own. Its category decides what it may hold,
// what may hold it, and whether it has a per-platform inclusion.
#include <cstdint>

#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/ZObjectBase.h"

class ZVirtualFolder final : public ZObjectBase<IZObject, 1>, public IZVirtualFolder
{
    using Base = ZObjectBase<IZObject, 1>;

public:
    explicit ZVirtualFolder(std::uint32_t in_creationFlags);

    // IZVirtualFolder.
    void SetCategory(ZObjectCategories::Category in_category) override { m_category = in_category; }
    ZObjectCategories::Category GetCategory() const override { return m_category; }
    void InheritLoadingCategory() override;

    // IZObject.
    ZObjectType GetType() const override { return ZObjectType_Folder; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Folder"; }
    // "Inclusion" is hidden (0x10) outside the categories with per-platform inclusion.
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    // Built once, from the category of the first request (empty children for no category).
    const IZObject::ClassInfo& GetClassInfo() const override;
    // The generic test against the folder's own record; outside loading the child must be of the
    // folder's category.
    bool CanAddChild(IZObject* in_pChild) const override;
    // Actor-Mixer Hierarchy, Effects, Interactive Music Hierarchy and Audio Devices only.
    bool HasInclusion() const override;
    // Only into another folder, which takes this category first.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

private:
    mutable IZObject::ClassInfo m_classInfo;
    ZObjectCategories::Category m_category = ZObjectCategories::None;
};
