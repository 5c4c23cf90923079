#include "core/objects/mixing/MixingSessionUndo.h"

#include "base/strings/DisplayText.h"

MixingSessionUndo_AddRemoveTransition::MixingSessionUndo_AddRemoveTransition(
    const IZMixingSession* in_pSession, const GUID& in_target, const CStdStr<wchar_t>& in_targetName,
    const GUID& in_workUnit, std::uint32_t in_index, bool in_bRemoval)
    : TypedObjectUndo(in_pSession), m_target(in_target), m_targetName(in_targetName), m_workUnit(in_workUnit),
      m_index(in_index), m_bRemoval(in_bRemoval)
{
}

bool MixingSessionUndo_AddRemoveTransition::Apply(bool in_bRemove)
{
    CSmartPtr<IZMixingSession> session = GetObjectW();
    if (!session)
        return false;
    if (in_bRemove)
        session->RemoveObject(m_index);
    else
        session->InsertObject(m_index, m_target, m_targetName, m_workUnit);
    return true;
}

bool MixingSessionUndo_AddRemoveTransition::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(m_bRemoval ? L"Remove Object" : L"Add Object");
    return true;
}
