#pragma once
// The game-parameter manager service. It follows the channel "Project": before a project
// closes it writes every game parameter's simulation value into the user preferences (the game
// parameter reads it back when it is loaded); after the close it forgets the row states.
#include <map>

#include "core/editing/gameparams/IRTPCManager.h"
#include "core/services/IServiceBase.h"

class CNotifyItemBase;

class RTPCManager final : public IServiceBase, public IRTPCManager
{
public:
    // The registry's factory.
    static RTPCManager* Create();

    // Registers on "Project"; true.
    bool Init() override;
    // Unregisters; true.
    bool Term() override;
    void Destroy() override;

    bool GetGameParameters(std::vector<IZControlInput*>& out_parameters) const override;
    std::uint32_t GetReferenceCount(const IZObject* in_pInput) const override;
    bool GetClients(const IZObject* in_pInput, std::vector<IControlInputClient*>& out_clients) const override;
    void GetRowStates(const GUID& in_object, RTPCRowStates& out_states) const override;
    void SetRowStates(const GUID& in_object, const RTPCRowStates& in_states) override;

    // The handler of "Project": "Pre_Close" saves the simulation values, "Post_Close" empties
    // the row states.
    void OnProjectNotification(CNotifyItemBase* in_pItem);

private:
    void SaveSimulationValues() const;

    std::map<GUID, RTPCRowStates, GuidLess> m_rowStates;
    bool m_bRegistered = false;
};
