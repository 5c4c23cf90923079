#pragma once
// The sound-engine bridge's transport manager (service 109), reached through its own static
// pointer.
class IZALTransportManager
{
public:
    // With true: asks for a transport reset unless one is pending already.
    virtual void RequestReset(bool in_bReset) = 0;
    // Queues the object for sending to a connected sound engine (types the bridge forwards).
    virtual void OnObjectModified(class IZObject* in_pObject) = 0;

    // The program's transport manager; null when there is none.
    static inline IZALTransportManager* m_pInstance = nullptr;

protected:
    ~IZALTransportManager() = default;
};
