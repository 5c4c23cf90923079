#include "core/editing/music/MusicStingerAwareUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objects/music/IZMusicStinger.h"

MusicStingerAwareUndo_AddRemoveStinger::MusicStingerAwareUndo_AddRemoveStinger(const IZObject* in_pOwner,
                                                                               const IZObject* in_pStinger,
                                                                               std::int32_t in_index, bool in_bRemoved)
    : TypedObjectUndo<IZObject>(in_pOwner), m_stinger(in_pStinger ? in_pStinger->GetGuid() : GUID{}),
      m_index(in_index), m_bRemoved(in_bRemoved),
      m_name(StringHelp::Localize(in_bRemoved ? L"Remove Stinger" : L"Add Stinger"))
{
}

bool MusicStingerAwareUndo_AddRemoveStinger::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = m_name;
    return true;
}

bool MusicStingerAwareUndo_AddRemoveStinger::Add()
{
    const CSmartPtr<IZObject> owner = GetObjectW();
    IMusicStingerAware* pAware = owner ? owner->GetMusicStingerAware() : nullptr;
    if (!pAware)
        return false;
    const CSmartPtr<IZMusicStinger> stinger = FindUndoObject<IZMusicStinger>(m_stinger);
    pAware->AddStinger(stinger.Get(), static_cast<std::uint32_t>(m_index));
    return true;
}

bool MusicStingerAwareUndo_AddRemoveStinger::Remove()
{
    const CSmartPtr<IZObject> owner = GetObjectW();
    IMusicStingerAware* pAware = owner ? owner->GetMusicStingerAware() : nullptr;
    if (!pAware)
        return false;
    const CSmartPtr<IZMusicStinger> stinger = FindUndoObject<IZMusicStinger>(m_stinger);
    pAware->RemoveStinger(stinger.Get());
    return true;
}
