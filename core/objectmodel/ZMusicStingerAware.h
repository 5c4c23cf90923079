#pragma once
// The stinger layer of music objects: the owned stingers in the user's order. Stands on the
// class built so far (T); the class interface declares IMusicStingerAware.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/MusicAwareCore.h"
#include "core/objects/music/IZMusicStinger.h"
#include "core/repository/undo/AutoComplexUndo.h"

template <class T>
class ZMusicStingerAware : public T
{
public:
    ZMusicStingerAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
    // Stingers still held elsewhere survive with no owner.
    ~ZMusicStingerAware() override { MusicAwareCore::ReleaseStingers(*this, m_stingers); }

    IMusicStingerAware* GetMusicStingerAware() override { return this; }

    void AddStinger(IZObject* in_pStinger, std::uint32_t in_index) override
    {
        MusicAwareCore::AddStinger(*this, m_stingers, in_pStinger, in_index);
    }
    std::int32_t RemoveStinger(IZObject* in_pStinger) override
    {
        return MusicAwareCore::RemoveStinger(*this, m_stingers, in_pStinger);
    }
    void GetStingers(std::vector<CSmartPtr<IZMusicStinger>>& out_stingers) const override { out_stingers = m_stingers; }
    bool HasStingerWithTrigger(const GUID& in_trigger) const override
    {
        return MusicAwareCore::HasStingerWithTrigger(m_stingers, in_trigger);
    }

    // Deletes every stinger; each leaves the list as it goes, so the list ends empty.
    virtual void DeleteAllStingers() { MusicAwareCore::DeleteAllStingers(*this, m_stingers); }

    // The stingers go first, inside the object's one deletion step.
    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        AutoZObjectDeleteComplexUndo group(this);
        DeleteAllStingers();
        return T::Delete();
    }
    // False when the layers below fail or the target is of another class. A deep copy replaces
    // the target's stingers with copies of these, in order; a shallow one leaves them.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!T::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        auto* pTarget = dynamic_cast<ZMusicStingerAware*>(in_pTarget);
        if (!pTarget)
            return false;
        if (!in_bWithChildren)
            return true;
        pTarget->DeleteAllStingers();
        MusicAwareCore::AppendStingerCopies(m_stingers, *pTarget);
        return true;
    }

protected:
    std::vector<CSmartPtr<IZMusicStinger>> m_stingers;
};
