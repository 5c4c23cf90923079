#pragma once
// The base of the audio sources of interface I: the object base with values per platform and
// the source's language, "SFX" until one is set.
#include <cstdint>

#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZObjectBase.h"

template <class I>
class ZAudioSourceBase : public ZObjectBase<I, 1>
{
public:
    // The short id of "SFX" (FNV-1 of the lower-case name).
    static constexpr std::uint32_t kSfxLanguageId = 0x17705D3Eu;

    ZAudioSourceBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZObjectBase<I, 1>(in_pClassId, in_creationFlags)
    {
    }

    std::uint32_t GetLanguageId() const override { return m_languageId; }
    CStdStr<wchar_t> GetLanguageName() const override { return m_languageName; }
    bool RenameLanguage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_languageName) override
    {
        const std::uint32_t previous = m_languageId;
        m_languageId = in_languageId;
        m_languageName = in_languageName;
        this->MarkModified();
        ZObjNotify::FireSourceLanguageRenamed(this->GetParent(), this->GetGuid(), previous, in_languageId);
        return true;
    }

protected:
    std::uint32_t m_languageId = kSfxLanguageId;
    CStdStr<wchar_t> m_languageName{L"SFX"};
};
