#pragma once
// The game-parameter controls of an object, per property.
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "core/objectmodel/IZParamControl.h"

// Controls in a property's set are ordered by the 16 bytes of their GUIDs.
struct ParamControlLess
{
    bool operator()(const CSmartPtr<IZParamControl>& in_l, const CSmartPtr<IZParamControl>& in_r) const
    {
        return std::memcmp(&in_l->GetGuid(), &in_r->GetGuid(), sizeof(GUID)) < 0;
    }
};

class IParamControlAware
{
public:
    using ControlSet = std::set<CSmartPtr<IZParamControl>, ParamControlLess>;
    using ParamControlMap = std::map<ROString, ControlSet, ROStringLess>;

    // Replaces the content by a copy of the table; true when it is not empty.
    virtual bool GetParamControls(ParamControlMap& out_controls) const = 0;
    // Appends the GUIDs of the property's controls; true when the vector is not empty.
    virtual bool GetPropertyParamControls(const ROString& in_name, std::vector<GUID>& io_guids) const = 0;
    virtual bool GetAllParamControls(std::vector<GUID>& io_guids) const = 0;
    // Reports a change of the property's controls to the property sinks (reason
    // 16 x (kind + 1)); true.
    virtual bool NotifyParamControlChanged(const ROString& in_name, std::uint8_t in_kind) = 0;
    // False for a null control, one that has an owner, a property the object lacks or that
    // takes no control, a second control where the property takes one, and a control whose
    // GUID the property already holds.
    virtual bool AddParamControl(const ROString& in_name, IZParamControl* in_pControl) = 0;
    // False unless this object owns the control under that name.
    virtual bool RemoveParamControl(const ROString& in_name, IZParamControl* in_pControl) = 0;
    // False in a single object; a multi-selection tells whether its members differ.
    virtual bool IsParamControlMixed(const ROString& in_name) const = 0;
    // 0, or 4 for busses.
    virtual std::uint32_t GetParamControlKind() const = 0;

protected:
    ~IParamControlAware() = default;
};
