#pragma once
// The stinger layer of music objects: the owned stingers in the user's order. Stands on the
// class built so far (T); the class interface declares IMusicStingerAware.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/MusicAwareCore.h"

template <class T>
class ZMusicStingerAware : public T
{
public:
    ZMusicStingerAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
    // Stingers still held elsewhere survive with no owner.
    ~ZMusicStingerAware() override
    {
        for (const CSmartPtr<IZObject>& stinger : m_stingers)
            stinger->SetOwner(nullptr);
    }

    IMusicStingerAware* GetMusicStingerAware() override { return this; }

    void AddStinger(IZObject* in_pStinger, std::uint32_t in_position) override
    {
        MusicAwareCore::AddStinger(*this, m_stingers, in_pStinger, in_position);
    }
    std::uint32_t RemoveStinger(IZObject* in_pStinger) override
    {
        return MusicAwareCore::RemoveStinger(*this, m_stingers, in_pStinger);
    }
    void GetStingers(std::vector<CSmartPtr<IZObject>>& out_stingers) const override { out_stingers = m_stingers; }
    bool HasStingerForTrigger(const GUID& in_trigger) const override
    {
        return MusicAwareCore::HasStingerForTrigger(m_stingers, in_trigger);
    }

    // Takes every stinger out of the list and deletes it.
    virtual void DeleteStingers() { MusicAwareCore::DeleteStingers(*this, m_stingers); }

    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        DeleteStingers();
        return T::Delete();
    }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        return T::CopyTo(in_pTarget, in_bWithChildren) &&
               MusicAwareCore::CopyStingersTo(m_stingers, in_pTarget, in_bWithChildren);
    }

protected:
    std::vector<CSmartPtr<IZObject>> m_stingers;
};
