#pragma once
// Undo events of a modifier: they keep the modifier's GUID, its owner's GUID and the property
// it randomizes, so they survive the modifier and the owner being deleted and re-created.
#include "core/objectmodel/IZModifier.h"
#include "core/repository/undo/TypedObjectUndo.h"

class ModifierUndo : public TypedObjectUndo<IZModifier>
{
public:
    explicit ModifierUndo(const IZModifier* in_pModifier)
        : TypedObjectUndo<IZModifier>(in_pModifier), m_ownerId(in_pModifier ? in_pModifier->GetOwnerId() : GUID{})
    {
    }

protected:
    GUID m_ownerId;
};

// Attaching a modifier to its owner's property (connect) or detaching it.
class ModifierUndo_Connect : public ModifierUndo
{
public:
    ModifierUndo_Connect(const IZModifier* in_pModifier, bool in_bConnect);

    // Detaches what the event connected, or re-attaches what it disconnected; false when the
    // owner is gone or has no modifiers (or, to connect, the modifier is gone).
    bool Undo() override { return m_bConnect ? Disconnect() : Connect(); }
    bool Redo() override { return m_bConnect ? Connect() : Disconnect(); }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return true;
    }

private:
    bool Connect();
    bool Disconnect();

    PropertyDescriptor m_target;
    CStdStr<wchar_t> m_name;
    bool m_bConnect;
};
