#pragma once
// The set of objects that are presets (service 130), reached through its own static pointer.
class IZObject;

class IPresetManager
{
public:
    virtual void InsertPresetObject(IZObject* in_pObject) = 0;
    virtual void ErasePresetObject(IZObject* in_pObject) = 0;
    virtual bool IsPresetObject(const IZObject* in_pObject) const = 0;

    // The program's preset manager; null when there is none.
    static inline IPresetManager* m_pInstance = nullptr;

protected:
    ~IPresetManager() = default;
};
