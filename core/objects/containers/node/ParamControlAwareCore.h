#pragma once
// The state and algorithms of the game-parameter layer, compiled once. ZParamControlAware
// forwards to it with the object itself.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IParamControlAware.h"

class ParamControlAwareCore
{
public:
    using Map = IParamControlAware::ParamControlMap;

    ParamControlAwareCore() = default;
    ParamControlAwareCore(const ParamControlAwareCore&) = delete;
    ParamControlAwareCore& operator=(const ParamControlAwareCore&) = delete;
    // The controls lose their owner; the table releases them.
    ~ParamControlAwareCore();

    // The table in the interface's form (a copy); empty when the object holds no control.
    Map Table() const;
    bool GetPropertyParamControls(const ROString& in_name, std::vector<GUID>& io_guids) const;
    bool GetAllParamControls(std::vector<GUID>& io_guids) const;
    bool Add(IZObject& io_self, const ROString& in_name, IZParamControl* in_pControl);
    bool Remove(IZObject& io_self, const ROString& in_name, IZParamControl* in_pControl);
    // Registers every control with the repository.
    void RegisterControls() const;
    // Copies of the controls, bound to the same properties of the target; none when the target
    // takes no controls, and none whose input leads to the target (a feedback loop).
    void CopyTo(IZObject* in_pTarget) const;

    // Removes every control of the object and deletes it.
    static void DeleteAll(IZObject& io_object);
    // The repository's copy of the control with the creation flags; false (out unchanged) when
    // the copy is not a control.
    static bool Duplicate(CSmartPtr<IZParamControl>& io_copy, IZObject* in_pSource, std::uint32_t in_creationFlags);

    // Unless the control is null or the object's notifications are off: the property's sinks
    // hear of the change (for a named property), users hear "UsageChanged" (not for a temporary
    // object), and a bus's "BusVolume" announces "IsMixingChanged".
    static void FireAddedRemoved(IZObject& io_self, IZParamControl* in_pControl, const ROString& in_name,
                                 bool in_bAdded);

private:
    // One property's controls, in the order of the interface's set (GUID bytes).
    struct Entry
    {
        ROString name;
        std::vector<CSmartPtr<IZParamControl>> controls;
    };
    // In the order of the interface's map. Sorted vectors rather than a map of sets: an object
    // holds a few controls at most, and most objects hold none.
    using Entries = std::vector<Entry>;

    Entries::iterator Find(const ROString& in_name);
    Entries::const_iterator Find(const ROString& in_name) const;
    // The property's entry, made empty where it has none.
    Entry& FindOrAdd(const ROString& in_name);

    Entries m_entries;
};
