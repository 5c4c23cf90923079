#include "core/objects/project/SoundBankUndo.h"

#include "base/strings/DisplayText.h"

SoundBankInclusionUndo::SoundBankInclusionUndo(const IZSoundBank* in_pBank, const GUID& in_object,
                                               const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                                               std::int32_t in_origin, std::uint32_t in_filter, bool in_bReAdd)
    : SimpleAttributeUndo(in_pBank, in_object), m_objectName(in_name), m_workUnitId(in_workUnit),
      m_origin(in_origin), m_filter(in_filter), m_bReAdd(in_bReAdd)
{
    m_name = StringHelp::Localize(in_bReAdd ? L"Remove SoundBank Inclusion" : L"Add SoundBank Inclusion");
}

bool SoundBankInclusionUndo::Swap()
{
    CSmartPtr<IZSoundBank> bank = GetObjectW();
    if (!bank)
        return false;
    if (m_bReAdd)
    {
        bank->AddInclusion(m_otherValue, m_objectName, m_workUnitId,
                           static_cast<IZSoundBank::InclusionOrigin>(m_origin));
        bank->SetInclusionFilter(m_otherValue, m_filter);
    }
    else
        bank->RemoveInclusion(m_otherValue);
    m_bReAdd = !m_bReAdd;
    return true;
}

SoundBankInclusionOriginUndo::SoundBankInclusionOriginUndo(const IZSoundBank* in_pBank, const GUID& in_object,
                                                           IZSoundBank::InclusionOrigin in_previous)
    : SimpleAttributeUndo(in_pBank, in_previous), m_objectId(in_object)
{
    m_name = StringHelp::Localize(L"Change SoundBank Inclusion Origin");
}

bool SoundBankInclusionOriginUndo::Swap()
{
    CSmartPtr<IZSoundBank> bank = GetObjectW();
    if (!bank)
        return false;
    const IZSoundBank::InclusionOrigin current = bank->GetInclusionOrigin(m_objectId);
    bank->SetInclusionOrigin(m_objectId, m_otherValue);
    m_otherValue = current;
    return true;
}

SoundBankInclusionFilterUndo::SoundBankInclusionFilterUndo(const IZSoundBank* in_pBank, const GUID& in_object,
                                                           std::uint32_t in_previous)
    : SimpleAttributeUndo(in_pBank, in_previous), m_objectId(in_object)
{
    m_name = StringHelp::Localize(L"Change SoundBank Inclusion Filter");
}

bool SoundBankInclusionFilterUndo::Swap()
{
    CSmartPtr<IZSoundBank> bank = GetObjectW();
    if (!bank)
        return false;
    const std::uint32_t current = bank->GetInclusionFilter(m_objectId);
    bank->SetInclusionFilter(m_objectId, m_otherValue);
    m_otherValue = current;
    return true;
}

SoundBankExclusionUndo::SoundBankExclusionUndo(const IZSoundBank* in_pBank, const GUID& in_object,
                                               const CStdStr<wchar_t>& in_name, const GUID& in_workUnit,
                                               bool in_bReAdd)
    : SimpleAttributeUndo(in_pBank, in_object), m_bReAdd(in_bReAdd), m_objectName(in_name), m_workUnitId(in_workUnit)
{
    m_name = StringHelp::Localize(in_bReAdd ? L"Remove SoundBank Exclusion" : L"Add SoundBank Exclusion");
}

bool SoundBankExclusionUndo::Swap()
{
    CSmartPtr<IZSoundBank> bank = GetObjectW();
    if (!bank)
        return false;
    if (m_bReAdd)
        bank->AddExclusion(m_otherValue, m_objectName, m_workUnitId);
    else
        bank->RemoveExclusion(m_otherValue);
    m_bReAdd = !m_bReAdd;
    return true;
}

SoundBankGamesyncExclusionUndo::SoundBankGamesyncExclusionUndo(const IZSoundBank* in_pBank, const GUID& in_gamesync,
                                                               const CStdStr<wchar_t>& in_name,
                                                               const GUID& in_workUnit, std::int32_t in_origin,
                                                               bool in_bReAdd)
    : SimpleAttributeUndo(in_pBank, in_gamesync), m_objectName(in_name), m_workUnitId(in_workUnit),
      m_origin(in_origin), m_bReAdd(in_bReAdd)
{
    m_name = StringHelp::Localize(in_bReAdd ? L"Remove SoundBank Gamesync Exclusion"
                                            : L"Add SoundBank Gamesync Exclusion");
}

bool SoundBankGamesyncExclusionUndo::Swap()
{
    CSmartPtr<IZSoundBank> bank = GetObjectW();
    if (!bank)
        return false;
    if (m_bReAdd)
        bank->AddGamesyncExclusion(m_otherValue, m_objectName, m_workUnitId,
                                   static_cast<IZSoundBank::InclusionOrigin>(m_origin));
    else
        bank->RemoveGamesyncExclusion(m_otherValue);
    m_bReAdd = !m_bReAdd;
    return true;
}

SoundBankGamesyncExclusionOriginUndo::SoundBankGamesyncExclusionOriginUndo(const IZSoundBank* in_pBank,
                                                                           const GUID& in_gamesync,
                                                                           IZSoundBank::InclusionOrigin in_previous)
    : SimpleAttributeUndo(in_pBank, in_previous), m_gamesyncId(in_gamesync)
{
    m_name = StringHelp::Localize(L"Change SoundBank Inclusion Origin");
}

bool SoundBankGamesyncExclusionOriginUndo::Swap()
{
    CSmartPtr<IZSoundBank> bank = GetObjectW();
    if (!bank)
        return false;
    const IZSoundBank::InclusionOrigin current = bank->GetGamesyncExclusionOrigin(m_gamesyncId);
    bank->SetGamesyncExclusionOrigin(m_gamesyncId, m_otherValue);
    m_otherValue = current;
    return true;
}
