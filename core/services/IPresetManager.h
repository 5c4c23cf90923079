#pragma once
// The set of objects that are presets (service 130), reached through its own static pointer.
#include <cstdint>
#include <vector>

#include "core/objectmodel/SmartPtr.h"

class IZObject;

class IPresetManager
{
public:
    virtual void InsertPresetObject(IZObject* in_pObject) = 0;
    virtual void ErasePresetObject(IZObject* in_pObject) = 0;
    virtual bool IsPresetObject(const IZObject* in_pObject) const = 0;
    // Appends, each with a reference, the presets of the project whose class id (the plug-in's
    // for plug-in objects) is the key; whether the list is non-empty afterwards. A manager that
    // keeps no presets appends nothing.
    virtual bool GetPresets(std::uint32_t, std::vector<CSmartPtr<IZObject>>& io_presets) const
    {
        return !io_presets.empty();
    }

    // The program's preset manager; null when there is none.
    static inline IPresetManager* m_pInstance = nullptr;

protected:
    ~IPresetManager() = default;
};
