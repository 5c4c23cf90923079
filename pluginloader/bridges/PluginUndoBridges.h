#pragma once
// Undo events between old-interface plug-ins and the core, one bridge per
// direction, and a plug-in's undo group seen by the core.
#include "pluginloader/HostUndoInterfaces.h"
#include "pluginloader/bridges/OldPluginUndo.h"

// A plug-in's undo event as a core event; destroys the plug-in's event with it.
class PluginUndoEventBridge : public za::host::IUndoEvent
{
public:
    explicit PluginUndoEventBridge(DV::Zorrin::IUndoEvent* in_pEvent) : m_pEvent(in_pEvent) {}
    ~PluginUndoEventBridge() override;
    PluginUndoEventBridge(const PluginUndoEventBridge&) = delete;
    PluginUndoEventBridge& operator=(const PluginUndoEventBridge&) = delete;

    // Hands the plug-in's event over; the bridge then owns nothing.
    DV::Zorrin::IUndoEvent* MoveEvent();

    bool Undo() override;
    bool Redo() override;
    // Converted only when the plug-in answers true.
    bool GetName(CStdStr<wchar_t>& out_name) override;
    bool IsNecessary() override;
    DvPluginGuid GetObjectID() override;
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;

private:
    DV::Zorrin::IUndoEvent* m_pEvent;
};

// A core undo event as a plug-in sees it. Destroy deletes the bridge and the
// core event it still holds.
class PluginUndoEventHostBridge : public DV::Zorrin::IUndoEvent, public DV::Zorrin::IPluginBase
{
public:
    // Takes ownership of the core event.
    explicit PluginUndoEventHostBridge(za::host::IUndoEvent* in_pEvent) : m_pEvent(in_pEvent) {}
    PluginUndoEventHostBridge(const PluginUndoEventHostBridge&) = delete;
    PluginUndoEventHostBridge& operator=(const PluginUndoEventHostBridge&) = delete;

    // Hands the core event over; the bridge then owns nothing.
    za::host::IUndoEvent* MoveEvent();

    void Destroy() override;
    bool Undo() override;
    bool Redo() override;
    bool GetName(DV::CString& out_name) override;
    bool IsNecessary() override;
    DvPluginGuid GetObjectID() override;
    bool GetDebugString(const char16_t* in_pszIndent, DV::CString& out_text) override;

private:
    virtual ~PluginUndoEventHostBridge();

    za::host::IUndoEvent* m_pEvent;
};

// A plug-in's undo group as a core group; destroys the plug-in's group with it.
class PluginComplexUndoBridge : public za::host::IComplexUndoEvent
{
public:
    explicit PluginComplexUndoBridge(DV::Zorrin::IComplexUndo* in_pGroup) : m_pGroup(in_pGroup) {}
    ~PluginComplexUndoBridge() override;
    PluginComplexUndoBridge(const PluginComplexUndoBridge&) = delete;
    PluginComplexUndoBridge& operator=(const PluginComplexUndoBridge&) = delete;

    bool Undo() override;
    bool Redo() override;
    bool GetName(CStdStr<wchar_t>& out_name) override;
    bool IsNecessary() override;
    DvPluginGuid GetObjectID() override;
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;
    // Takes the event: a plug-in event goes in as itself, any other wrapped for
    // the plug-in. False for null.
    bool AddEvent(za::host::IUndoEvent* in_pEvent) override;
    bool IsEmpty() override;
    za::host::IUndoEvent* ExtractSingleSubEvent() override;

private:
    DV::Zorrin::IComplexUndo* m_pGroup;
};
