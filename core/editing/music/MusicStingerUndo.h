#pragma once
// "Set Trigger" / "Set Segment": a stinger's trigger or segment reference changed. Undo and redo
// both exchange the kept target (GUID, name and work unit) with the stinger's current one.
#include "base/strings/StdStr.h"
#include "core/objects/music/IZMusicStinger.h"
#include "core/repository/undo/TypedObjectUndo.h"

class MusicStingerUndo_SetBase : public SimpleAttributeUndo<IZMusicStinger, GUID>
{
public:
    // The previous target as the reference knew it (the null GUID for none) and the display
    // name, which is localized.
    MusicStingerUndo_SetBase(const IZMusicStinger* in_pStinger, const GUID& in_previous,
                             const GUID& in_previousWorkUnit, const CStdStr<wchar_t>& in_previousName,
                             const wchar_t* in_pszName);

    // False, changing nothing, when the stinger is gone.
    bool Swap() override;

protected:
    virtual void GetCurrent(const IZMusicStinger& in_stinger, CSmartPtr<IObjectReference>& out_ref) const = 0;
    virtual void SetCurrent(IZMusicStinger& io_stinger, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                            const GUID& in_workUnit) const = 0;

    GUID m_workUnit;
    CStdStr<wchar_t> m_targetName;
};

class MusicStingerUndo_SetTrigger : public MusicStingerUndo_SetBase
{
public:
    MusicStingerUndo_SetTrigger(const IZMusicStinger* in_pStinger, const GUID& in_previous,
                                const GUID& in_previousWorkUnit, const CStdStr<wchar_t>& in_previousName);

protected:
    void GetCurrent(const IZMusicStinger& in_stinger, CSmartPtr<IObjectReference>& out_ref) const override;
    void SetCurrent(IZMusicStinger& io_stinger, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                    const GUID& in_workUnit) const override;
};

class MusicStingerUndo_SetSegment : public MusicStingerUndo_SetBase
{
public:
    MusicStingerUndo_SetSegment(const IZMusicStinger* in_pStinger, const GUID& in_previous,
                                const GUID& in_previousWorkUnit, const CStdStr<wchar_t>& in_previousName);

protected:
    void GetCurrent(const IZMusicStinger& in_stinger, CSmartPtr<IObjectReference>& out_ref) const override;
    void SetCurrent(IZMusicStinger& io_stinger, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                    const GUID& in_workUnit) const override;
};
