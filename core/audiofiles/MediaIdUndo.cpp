#include "core/audiofiles/MediaIdUndo.h"

#include "base/strings/DisplayText.h"
#include "base/strings/GuidText.h"

bool MediaIdUndoBase::GetName(CStdStr<wchar_t>& out_name)
{
    out_name = StringHelp::Localize(L"Set Media ID");
    return true;
}

bool MediaIdUndoBase::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    CStdStr<wchar_t> name;
    GetName(name);
    out_text.Format(L"%s%s (%s - %s)", in_indent.c_str(), name.c_str(), StringHelp::ConvertDvGuidToString(m_object).c_str(),
                    m_record.m_registeredName.c_str());
    return true;
}

MediaIdAudioFileUser* MediaIdUndoBase::FindUser() const
{
    const auto it = m_record.m_users.find(m_object);
    return it == m_record.m_users.end() ? nullptr : &it->second;
}

bool MediaIdUndo_SetId::Apply(std::uint32_t in_id)
{
    MediaIdAudioFileUser* pUser = FindUser();
    if (!pUser)
        return false;
    if (in_id != 0)
        m_manager.SetMediaIdForUser(m_record, *pUser, m_object, m_platform, in_id);
    return true;
}

bool MediaIdUndo_DeleteUser::Undo()
{
    MediaIdAudioFileUser* pUser = FindUser();
    if (!pUser)
        return false;
    if (m_ids.GetDefault() != 0)
        m_manager.SetMediaIdForUser(m_record, *pUser, m_object, GUID{}, m_ids.GetDefault());
    for (const auto& [platform, id] : m_ids.GetPlatformIds())
        m_manager.SetMediaIdForUser(m_record, *pUser, m_object, platform, id);
    return true;
}
