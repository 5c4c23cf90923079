#pragma once
// Undo events across the container interface: a plug-in's event or group seen
// by the core, and a core event seen by a plug-in as a pair with the host's
// undo-event table.
#include "pluginloader/HostUndoInterfaces.h"
#include "pluginloader/PluginContainerInterface.h"

// A plug-in's undo event as a core event; destroys the plug-in's event with it.
class PluginNewUndoEventBridge : public za::host::IUndoEvent
{
public:
    explicit PluginNewUndoEventBridge(const zorrinPluginUndoEventPair_v1& in_pair) : m_pair(in_pair) {}
    ~PluginNewUndoEventBridge() override;
    PluginNewUndoEventBridge(const PluginNewUndoEventBridge&) = delete;
    PluginNewUndoEventBridge& operator=(const PluginNewUndoEventBridge&) = delete;

    // Hands the pair over; the bridge then owns nothing.
    zorrinPluginUndoEventPair_v1 MovePair();

    bool Undo() override;
    bool Redo() override;
    // The plug-in's text, when it gives one, whatever its result.
    bool GetName(CStdStr<wchar_t>& out_name) override;
    bool IsNecessary() override;
    DvPluginGuid GetObjectID() override;
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;

private:
    zorrinPluginUndoEventPair_v1 m_pair;
};

// A plug-in's undo group as a core group; destroys the plug-in's group with it.
class PluginNewComplexUndoEventBridge : public za::host::IComplexUndoEvent
{
public:
    explicit PluginNewComplexUndoEventBridge(const zorrinPluginComplexUndoEventPair_v1& in_pair) : m_pair(in_pair) {}
    ~PluginNewComplexUndoEventBridge() override;
    PluginNewComplexUndoEventBridge(const PluginNewComplexUndoEventBridge&) = delete;
    PluginNewComplexUndoEventBridge& operator=(const PluginNewComplexUndoEventBridge&) = delete;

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
    // The group's only event, handed to the caller; null otherwise.
    za::host::IUndoEvent* ExtractSingleSubEvent() override;

private:
    zorrinPluginComplexUndoEventPair_v1 m_pair;
};

// A core undo event as a plug-in sees it. The plug-in owns the pair and calls
// the table's destroy once, which deletes this object and the core event.
class PluginNewUndoEventHostBridge : public dv_zorrin_plugin_cpp_base_instance,
                                     public dv_zorrin_plugin_undo_event_instance_v1
{
public:
    // Takes ownership of the core event.
    explicit PluginNewUndoEventHostBridge(za::host::IUndoEvent& in_event) : m_pEvent(&in_event) {}
    ~PluginNewUndoEventHostBridge() override;
    PluginNewUndoEventHostBridge(const PluginNewUndoEventHostBridge&) = delete;
    PluginNewUndoEventHostBridge& operator=(const PluginNewUndoEventHostBridge&) = delete;

    // (host undo-event table, this), or a null object when no event is held.
    operator zorrinPluginUndoEventPair_v1();

    za::host::IUndoEvent* GetEvent() const { return m_pEvent; }
    // Deletes the core event and forgets it.
    void DestroyEvent();

    static const dv_zorrin_plugin_undo_event_v1* GetInterface();
    static const dv_zorrin_plugin_undo_event_v1* GetCInterface();

private:
    za::host::IUndoEvent* m_pEvent;
};
