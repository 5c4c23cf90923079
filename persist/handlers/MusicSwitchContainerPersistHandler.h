#pragma once
// "MusicSwitchContainer": the common form of a music node (children, positioning, states,
// transitions, stingers), then its arguments and entries, read after the children they lead to.
#include "persist/handlers/ListedObjectPersistHandler.h"
#include "persist/handlers/MultiSwitchPersistHandler.h"

class MusicSwitchContainerPersistHandler final : public MultiSwitchPersistHandler<ListedObjectPersistHandler>
{
public:
    MusicSwitchContainerPersistHandler()
        : MultiSwitchPersistHandler("MusicSwitchContainer",
                                    {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList",
                                     L"PositioningInfo", L"StateInfo", L"TransitionList", L"StingerList"})
    {
    }

private:
    ~MusicSwitchContainerPersistHandler() override = default;
};
