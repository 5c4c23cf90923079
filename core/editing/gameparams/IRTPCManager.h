#pragma once
// The game-parameter manager (service 126): the project's game parameters, who uses a control
// input, the row states of the game-parameter page per object, and the simulation values saved
// when a project closes.
#include <cstdint>
#include <set>
#include <vector>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;
class IZControlInput;
class IControlInputClient;

// How one row of the game-parameter page was left; a set orders the rows by their GUID.
struct RTPCRowState
{
    GUID row{};
    std::uint8_t checked = 0;
    std::uint8_t selected = 0;

    bool operator<(const RTPCRowState& in_other) const { return GuidLess()(row, in_other.row); }
};
using RTPCRowStates = std::set<RTPCRowState>;

class IRTPCManager
{
public:
    // Replaces the content with every game parameter (type 22), by natural name order; true
    // when there is any.
    virtual bool GetGameParameters(std::vector<IZControlInput*>& out_parameters) const = 0;
    // The number of reference records of any kind that point at the input; 0 for null.
    virtual std::uint32_t GetReferenceCount(const IZObject* in_pInput) const = 0;
    // Replaces the content with the owners of the references to the input that are control-input
    // clients, each once; true when there is any.
    virtual bool GetClients(const IZObject* in_pInput, std::vector<IControlInputClient*>& out_clients) const = 0;
    // The set stored for the object; empty when none is.
    virtual void GetRowStates(const GUID& in_object, RTPCRowStates& out_states) const = 0;
    virtual void SetRowStates(const GUID& in_object, const RTPCRowStates& in_states) = 0;

protected:
    ~IRTPCManager() = default;
};
