#pragma once
// The editing-state service (service 111): whether the project is being auditioned. Each part
// of the program that plays the project counts its own playbacks under its own owner key; the
// program is in playback while any owner's count is above 0. Every change between editing and
// playback is announced as "EditingChanged" on the channel "EditingManager". Not locked: calls
// come from one thread at a time.
#include <cstdint>
#include <map>

#include "core/repository/IEditingManager.h"
#include "core/services/IServiceBase.h"

class EditingManager : public IServiceBase, public IEditingManager
{
public:
    // Publishes the instance.
    EditingManager();
    // Copy the playback table only: the published instance stays as it is.
    EditingManager(const EditingManager& in_other);
    EditingManager& operator=(const EditingManager& in_other);
    // Withdraws the instance when it is this one.
    virtual ~EditingManager();

    // The registry's factory.
    static EditingManager* Create();
    // The instance; null when the service does not exist.
    static EditingManager* Get() { return m_pInstance; }

    // Does nothing; true.
    bool Init() override;
    // Forgets every owner without announcing it; true.
    bool Term() override;
    void Destroy() override;

    // One more (true) or one less (false) playback of the owner, compared by address. Announces
    // when the owner's count goes from 0 to 1 or from 1 to 0; releasing an owner at 0 changes
    // and announces nothing.
    void SetPlayback(const void* in_pOwner, bool in_bPlaying);
    // Sets the owner's count to 0 and announces, whatever the count was.
    void ResetPlaybackCount(const void* in_pOwner);
    // True while any owner's count is above 0; false for no owners.
    bool IsInPlayback() const override;

    static EditingManager* m_pInstance;

private:
    static void Notify();
    std::int32_t& EnsureMapEntry(const void* in_pOwner);

    std::map<const void*, std::int32_t> m_playback;
};
