#pragma once
// The undo event of a mixing-session entry inserted or removed: it keeps what rebuilds the entry
// and finds the session again by GUID.
#include "core/objects/mixing/IZMixingSession.h"
#include "core/repository/undo/TypedObjectUndo.h"

class MixingSessionUndo_AddRemoveTransition : public TypedObjectUndo<IZMixingSession>
{
public:
    MixingSessionUndo_AddRemoveTransition(const IZMixingSession* in_pSession, const GUID& in_target,
                                          const CStdStr<wchar_t>& in_targetName, const GUID& in_workUnit,
                                          std::uint32_t in_index, bool in_bRemoval);
    // False when the session is gone.
    bool Undo() override { return Apply(!m_bRemoval); }
    bool Redo() override { return Apply(m_bRemoval); }
    // "Add Object" or "Remove Object".
    bool GetName(CStdStr<wchar_t>& out_name) override;

private:
    bool Apply(bool in_bRemove);

    GUID m_target;
    CStdStr<wchar_t> m_targetName;
    GUID m_workUnit;
    std::uint32_t m_index;
    bool m_bRemoval;
};
