#pragma once
// The undo events of a sound bank's lists. Each keeps the bank's GUID and finds the bank again
// when it runs; Undo and Redo both swap, and fail (false) when the bank is gone.
#include "core/objects/project/IZSoundBank.h"
#include "core/repository/undo/TypedObjectUndo.h"

// An inclusion added (undone by removing it) or removed (undone by adding it back with its
// origin and filter).
class SoundBankInclusionUndo : public SimpleAttributeUndo<IZSoundBank, GUID>
{
public:
    SoundBankInclusionUndo(const IZSoundBank* in_pBank, const GUID& in_object, const CStdStr<wchar_t>& in_name,
                           const GUID& in_workUnit, std::int32_t in_origin, std::uint32_t in_filter, bool in_bReAdd);
    bool Swap() override;

private:
    CStdStr<wchar_t> m_objectName;
    GUID m_workUnitId;
    std::int32_t m_origin;
    std::uint32_t m_filter;
    bool m_bReAdd;
};

class SoundBankInclusionOriginUndo : public SimpleAttributeUndo<IZSoundBank, IZSoundBank::InclusionOrigin>
{
public:
    SoundBankInclusionOriginUndo(const IZSoundBank* in_pBank, const GUID& in_object,
                                 IZSoundBank::InclusionOrigin in_previous);
    bool Swap() override;

private:
    GUID m_objectId;
};

class SoundBankInclusionFilterUndo : public SimpleAttributeUndo<IZSoundBank, std::uint32_t>
{
public:
    SoundBankInclusionFilterUndo(const IZSoundBank* in_pBank, const GUID& in_object, std::uint32_t in_previous);
    bool Swap() override;

private:
    GUID m_objectId;
};

class SoundBankExclusionUndo : public SimpleAttributeUndo<IZSoundBank, GUID>
{
public:
    SoundBankExclusionUndo(const IZSoundBank* in_pBank, const GUID& in_object, const CStdStr<wchar_t>& in_name,
                           const GUID& in_workUnit, bool in_bReAdd);
    bool Swap() override;

private:
    bool m_bReAdd;
    CStdStr<wchar_t> m_objectName;
    GUID m_workUnitId;
};

class SoundBankGamesyncExclusionUndo : public SimpleAttributeUndo<IZSoundBank, GUID>
{
public:
    SoundBankGamesyncExclusionUndo(const IZSoundBank* in_pBank, const GUID& in_gamesync,
                                   const CStdStr<wchar_t>& in_name, const GUID& in_workUnit, std::int32_t in_origin,
                                   bool in_bReAdd);
    bool Swap() override;

private:
    CStdStr<wchar_t> m_objectName;
    GUID m_workUnitId;
    std::int32_t m_origin;
    bool m_bReAdd;
};

class SoundBankGamesyncExclusionOriginUndo : public SimpleAttributeUndo<IZSoundBank, IZSoundBank::InclusionOrigin>
{
public:
    SoundBankGamesyncExclusionOriginUndo(const IZSoundBank* in_pBank, const GUID& in_gamesync,
                                         IZSoundBank::InclusionOrigin in_previous);
    bool Swap() override;

private:
    GUID m_gamesyncId;
};
