#pragma once
// The state and algorithms of the object base, compiled once. ZObject forwards to it, passing
// the object itself so that the algorithms reach the overridable operations.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IZObject.h"

class ZObjectCore
{
public:
    explicit ZObjectCore(std::uint32_t in_creationFlags) : m_creationFlags(in_creationFlags) {}
    // A copy starts detached: same values, no identity, parent or children.
    ZObjectCore(const ZObjectCore& in_other) : m_creationFlags(in_other.m_creationFlags) {}
    ZObjectCore& operator=(const ZObjectCore&) = delete;

    // The repository's registration of the object; nothing without a repository.
    static void RegisterInRepository(IZObject* in_pObject);
    // Releases the children (they lose their parent).
    void DestroyChildren();

    void SetGuid(IZObject& io_self, const GUID& in_guid);
    void SetShortId(IZObject& io_self, std::uint32_t in_id);
    std::uint32_t GetShortId(IZObject& io_self, bool in_bAllocate);
    void UpdateShortId(IZObject& io_self, bool in_bForce);

    void SetName(IZObject& io_self, const CStdStr<wchar_t>& in_name);
    void SetNotes(IZObject& io_self, const CStdStr<wchar_t>& in_notes);
    void MarkModified(IZObject& io_self);

    bool CanAddChild(const IZObject& in_self, IZObject* in_pChild) const;
    bool AddChild(IZObject& io_self, IZObject* in_pChild);
    bool RemoveChild(IZObject& io_self, IZObject* in_pChild);
    void SetChildren(IZObject& io_self, const std::vector<IZObject*>& in_children, bool in_bNotify);
    void MoveChild(IZObject& io_self, int in_from, int in_to, bool in_bNotify);
    bool RemoveAllChildren(IZObject& io_self);
    bool DeleteAllChildren(IZObject& io_self);
    std::uint32_t GetChildIndex(const IZObject* in_pChild) const;
    std::uint32_t GetChildIndexByGuid(const GUID& in_guid) const;
    void GetChildGuids(std::vector<GUID>& out_guids) const;
    void SetParent(IZObject& io_self, IZObject* in_pParent);
    void GetWorkUnit(const IZObject& in_self, CSmartPtr<IZObject>& out_workUnit) const;

    bool Delete(IZObject& io_self);

    bool IsIncluded(const IZObject& in_self, const GUID& in_platform, bool in_bWithAncestors) const;
    bool IsParentIncluded(const GUID& in_platform) const;
    void SetInclusion(IZObject& io_self, const GUID& in_platform, bool in_bIncluded);
    void OnInclusionChanged(IZObject& io_self, bool in_bRecurse, bool in_bSelf);
    // After the property sinks: inclusion and colour notifications.
    void AfterPropertyChanged(IZObject& io_self, const PropertyDescriptor& in_desc);

    bool CopyTo(IZObject& io_self, IZObject* in_pTarget, bool in_bWithChildren);
    bool CreateDuplicate(IZObject& io_self, IZObject*& out_pCopy, const CStdStr<wchar_t>& in_name,
                         const CStdStr<wchar_t>& in_notes, bool in_bWithChildren);
    void CopyPlatformSettings(IZObject& io_self, const GUID& in_from, const GUID& in_to);

    // Processing states of the object base.
    void OnChildBatchEntered(IZObject& io_self);
    void OnChildBatchLeft(IZObject& io_self);
    void LogPropertyLoadIssue(IZObject& io_self, int in_kind, const PropertyDescriptor& in_desc,
                              const za::Variant& in_value);
    // Before destruction: the preset set and, unless deleted, the references to the object.
    void OnFinalRelease(IZObject& io_self);

    GUID m_guid{};
    std::uint32_t m_shortId = 0;
    CStdStr<wchar_t> m_name;
    CStdStr<wchar_t> m_notes;
    GUID m_createdFrom{};
    IZObject* m_pOwner = nullptr;
    IZObject* m_pParent = nullptr;
    std::vector<IZObject*> m_children;
    std::uint32_t m_creationFlags;
    bool m_bDeleted = false;
    // Between the start and the end of Delete.
    bool m_bDeleting = false;
};

// Object-local operations.
class IZObjectLocal
{
public:
    // Announces an inclusion change of the object (self) or of an ancestor, down the subtree
    // when asked.
    virtual void OnInclusionChanged(bool in_bRecurse, bool in_bSelf) = 0;

protected:
    ~IZObjectLocal() = default;
};
