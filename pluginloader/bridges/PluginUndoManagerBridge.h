#pragma once
// The undo manager as old-interface plug-ins see it: one for the library,
// reaching the core's undo manager through the host externals.
#include "pluginloader/bridges/OldPluginUndo.h"

class PluginUndoManagerBridge : public DV::Zorrin::IUndoManager
{
public:
    // Created on first request, never destroyed.
    static PluginUndoManagerBridge& Get();

    // A core event that the host handed out goes back as itself. Ownership of
    // the event always passes in: without an undo manager it is destroyed and
    // the answer is false, as when the undo manager refuses it.
    bool AddEvent(DV::Zorrin::IUndoEvent* in_pEvent) override;
    // Without an undo manager a given group is destroyed; false.
    bool OpenGroup(DV::Zorrin::IComplexUndo* in_pGroup) override;
    // These answer false without an undo manager.
    bool CloseGroup(const char16_t* in_pszName, bool in_bKeepAsGroup) override;
    bool CancelGroup() override;
    bool IsRecording() override;
    bool IsBusy() override;

private:
    PluginUndoManagerBridge() = default;
    ~PluginUndoManagerBridge() = default;
};
