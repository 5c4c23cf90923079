#include "core/editing/music/MusicStingerUndo.h"

#include <utility>

#include "base/strings/DisplayText.h"

MusicStingerUndo_SetBase::MusicStingerUndo_SetBase(const IZMusicStinger* in_pStinger, const GUID& in_previous,
                                                   const GUID& in_previousWorkUnit,
                                                   const CStdStr<wchar_t>& in_previousName, const wchar_t* in_pszName)
    : SimpleAttributeUndo<IZMusicStinger, GUID>(in_pStinger, in_previous), m_workUnit(in_previousWorkUnit),
      m_targetName(in_previousName)
{
    m_name = StringHelp::Localize(in_pszName);
}

bool MusicStingerUndo_SetBase::Swap()
{
    const CSmartPtr<IZMusicStinger> stinger = GetObjectW();
    if (!stinger)
        return false;
    CSmartPtr<IObjectReference> current;
    GetCurrent(*stinger, current);
    GUID target{};
    GUID workUnit{};
    CStdStr<wchar_t> name;
    if (current)
    {
        target = current->GetTargetGuid();
        workUnit = current->GetTargetWorkUnitGuid();
        name = current->GetTargetName();
    }
    // The name and work unit travel with their GUID, so a target that is not loaded keeps its own.
    SetCurrent(*stinger, m_otherValue, m_targetName, m_workUnit);
    m_otherValue = target;
    m_workUnit = workUnit;
    m_targetName = std::move(name);
    return true;
}

MusicStingerUndo_SetTrigger::MusicStingerUndo_SetTrigger(const IZMusicStinger* in_pStinger, const GUID& in_previous,
                                                         const GUID& in_previousWorkUnit,
                                                         const CStdStr<wchar_t>& in_previousName)
    : MusicStingerUndo_SetBase(in_pStinger, in_previous, in_previousWorkUnit, in_previousName, L"Set Trigger")
{
}

void MusicStingerUndo_SetTrigger::GetCurrent(const IZMusicStinger& in_stinger,
                                             CSmartPtr<IObjectReference>& out_ref) const
{
    in_stinger.GetTriggerReference(out_ref);
}

void MusicStingerUndo_SetTrigger::SetCurrent(IZMusicStinger& io_stinger, const GUID& in_target,
                                             const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) const
{
    io_stinger.SetTrigger(in_target, in_name, in_workUnit);
}

MusicStingerUndo_SetSegment::MusicStingerUndo_SetSegment(const IZMusicStinger* in_pStinger, const GUID& in_previous,
                                                         const GUID& in_previousWorkUnit,
                                                         const CStdStr<wchar_t>& in_previousName)
    : MusicStingerUndo_SetBase(in_pStinger, in_previous, in_previousWorkUnit, in_previousName, L"Set Segment")
{
}

void MusicStingerUndo_SetSegment::GetCurrent(const IZMusicStinger& in_stinger,
                                             CSmartPtr<IObjectReference>& out_ref) const
{
    in_stinger.GetSegmentReference(out_ref);
}

void MusicStingerUndo_SetSegment::SetCurrent(IZMusicStinger& io_stinger, const GUID& in_target,
                                             const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) const
{
    io_stinger.SetSegment(in_target, in_name, in_workUnit);
}
