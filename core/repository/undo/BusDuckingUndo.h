#pragma once
// The undo events of a bus's auto-ducking list. They keep the bus's and the ducked bus's GUIDs
// and call the bus's ducking operations back when undone and redone.
#include "core/objects/busses/IZBus.h"
#include "core/repository/undo/TypedObjectUndo.h"

class BusDuckingUndo : public TypedObjectUndo<IZBus>
{
public:
    BusDuckingUndo(const IZBus* in_pBus, const GUID& in_duckedBus, const CStdStr<wchar_t>& in_name)
        : TypedObjectUndo<IZBus>(in_pBus), m_duckedBus(in_duckedBus), m_name(in_name)
    {
    }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return true;
    }
    void SetName(const CStdStr<wchar_t>& in_name) { m_name = in_name; }

    // Records an addition (in_bAdding) or a removal of the ducked bus with its parameters.
    static void RecordAddRemove(IZBus* in_pBus, const GUID& in_duckedBus, const DuckingParam& in_params,
                                bool in_bAdding);
    // Records a parameter change with the parameters from before it.
    static void RecordSet(IZBus* in_pBus, const GUID& in_duckedBus, const DuckingParam& in_previous);

protected:
    GUID m_duckedBus;
    CStdStr<wchar_t> m_name;
};

// Undo of adding removes the entry, redo adds it again (the other way round for a removal).
class BusDuckingBusUndo_AddRemoveDuckingBus final : public BusDuckingUndo
{
public:
    BusDuckingBusUndo_AddRemoveDuckingBus(IZBus* in_pBus, const GUID& in_duckedBus, const DuckingParam& in_params,
                                          bool in_bAdding);
    bool Undo() override { return Apply(!m_bAdding); }
    bool Redo() override { return Apply(m_bAdding); }

private:
    bool Apply(bool in_bAdd);
    DuckingParam m_params;
    bool m_bAdding;
};

// Undo and redo both swap the entry's parameters with the kept ones.
class BusDuckingBusUndo_Set final : public BusDuckingUndo
{
public:
    BusDuckingBusUndo_Set(IZBus* in_pBus, const GUID& in_duckedBus, const DuckingParam& in_previous)
        : BusDuckingUndo(in_pBus, in_duckedBus, CStdStr<wchar_t>()), m_params(in_previous)
    {
    }
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }

private:
    bool Swap();
    DuckingParam m_params;
};
