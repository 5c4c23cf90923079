#pragma once
// The undo events of a multi-switch object's arguments and entries. None keeps a pointer to a
// live object: each keeps the owner's GUID and finds an entry again by its path. A step whose
// owner, group or entry is gone does nothing.
#include <cstdint>

#include "core/objectmodel/IMultiSwitchAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/undo/TypedObjectUndo.h"

class MultiSwitchUndo : public TypedObjectUndo<IZObject>
{
public:
    MultiSwitchUndo(const IZObject* in_pOwner, const wchar_t* in_pszName);
    bool GetName(CStdStr<wchar_t>& out_name) override;

protected:
    // The live owner's multi-switch view; null when the owner is gone.
    IMultiSwitchAware* Owner(CSmartPtr<IZObject>& out_hold) const;
    // The owner's entry with the path; null when either is gone.
    CSmartPtr<IMultiSwitchEntry> Entry(const IMultiSwitchAware::Path& in_path, CSmartPtr<IZObject>& out_hold) const;

    const wchar_t* m_pszName;
};

// "Change Audio Node": swaps a platform's object with the kept one.
class MultiSwitchUndo_Set : public MultiSwitchUndo
{
public:
    MultiSwitchUndo_Set(const IZObject* in_pOwner, const IMultiSwitchAware::Path& in_path, const GUID& in_platform,
                        const GUID& in_target, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit);
    bool Undo() override { return Exchange(); }
    bool Redo() override { return Exchange(); }

private:
    bool Exchange();

    IMultiSwitchAware::Path m_path;
    GUID m_platform, m_target, m_workUnit;
    CStdStr<wchar_t> m_targetName;
};

// "Update Path".
class MultiSwitchUndo_SetPath : public MultiSwitchUndo
{
public:
    MultiSwitchUndo_SetPath(const IZObject* in_pOwner, const IMultiSwitchAware::Path& in_old,
                            const IMultiSwitchAware::Path& in_new);
    bool Undo() override { return Apply(m_new, m_old); }
    bool Redo() override { return Apply(m_old, m_new); }

private:
    bool Apply(const IMultiSwitchAware::Path& in_from, const IMultiSwitchAware::Path& in_to);

    IMultiSwitchAware::Path m_old, m_new;
};

// "Link" or "Unlink" of a platform's object; restoring an unlink gives the platform its own
// object again.
class MultiSwitchUndo_LinkUnlink : public MultiSwitchUndo
{
public:
    MultiSwitchUndo_LinkUnlink(const IZObject* in_pOwner, const IMultiSwitchAware::Path& in_path,
                               const GUID& in_target, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                               const GUID& in_platform, bool in_bLink);
    bool Undo() override { return m_bLink ? Restore() : Relink(); }
    bool Redo() override { return m_bLink ? Relink() : Restore(); }

private:
    bool Relink();
    bool Restore();

    IMultiSwitchAware::Path m_path;
    GUID m_target, m_workUnit, m_platform;
    CStdStr<wchar_t> m_targetName;
    bool m_bLink;
};

// "Add Entry" or "Remove Entry": keeps a detached copy of the entry (path, targets with link
// states, values).
class MultiSwitchUndo_AddRemoveEntry : public MultiSwitchUndo
{
public:
    MultiSwitchUndo_AddRemoveEntry(const IZObject* in_pOwner, IMultiSwitchEntry* in_pEntry, bool in_bAdd);
    bool Undo() override { return m_bAdd ? Remove() : ReAdd(); }
    bool Redo() override { return m_bAdd ? ReAdd() : Remove(); }
    virtual bool ReAdd();
    virtual bool Remove();

private:
    CSmartPtr<IMultiSwitchEntry> m_copy;
    bool m_bAdd;
};

// "Change Switch/State Order": undo and redo move the argument back and forth.
class MultiSwitchUndo_MoveArgument : public MultiSwitchUndo
{
public:
    MultiSwitchUndo_MoveArgument(const IZObject* in_pOwner, std::uint16_t in_from, std::uint16_t in_to);
    bool Undo() override { return Exchange(); }
    bool Redo() override { return Exchange(); }
    virtual bool Exchange();

private:
    std::uint16_t m_from, m_to;
};

// "Add Switch/State Group" or "Remove Switch/State Group": the group GUID and its position.
class MultiSwitchUndo_AddRemoveArgument : public MultiSwitchUndo
{
public:
    MultiSwitchUndo_AddRemoveArgument(const IZObject* in_pOwner, const GUID& in_group, std::uint16_t in_position,
                                      bool in_bAdd);
    bool Undo() override { return m_bAdd ? Remove() : ReAdd(); }
    bool Redo() override { return m_bAdd ? ReAdd() : Remove(); }
    // Adds the group back under its current name.
    virtual bool ReAdd();
    virtual bool Remove();

private:
    GUID m_group;
    std::uint16_t m_position;
    bool m_bAdd;
};
