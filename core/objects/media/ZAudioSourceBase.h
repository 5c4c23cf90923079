#pragma once
// The base of the audio sources of interface I: the object base with values per platform and
// the source's language, "SFX" until one is set.
#include <cstdint>

#include "core/audiofiles/AudioFileLanguages.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/media/AudioSourceLanguage.h"
#include "core/objects/media/IAudioSourceBase.h"

template <class I>
class ZAudioSourceBase : public ZObjectBase<I, 1>
{
public:
    // The short id of "SFX" (FNV-1 of the lower-case name).
    static constexpr std::uint32_t kSfxLanguageId = AudioFileLanguages::k_uSfxId;

    ZAudioSourceBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZObjectBase<I, 1>(in_pClassId, in_creationFlags)
    {
    }

    bool SetLanguage(const CStdStr<wchar_t>& in_name) override
    {
        const std::uint32_t id = AudioSourceLanguage::IdForName(*this, in_name);
        if (id == 0)
            return false;
        if (id == m_languageId)
            return true;
        const std::uint32_t previous = m_languageId;
        m_languageId = id;
        m_languageName = in_name;
        AudioSourceLanguage::Changed(*this, previous, false);
        return true;
    }
    bool SetLanguageID(std::uint32_t in_languageId) override { return TakeLanguage(in_languageId, false); }
    bool RenameLanguageID(std::uint32_t in_languageId) override { return TakeLanguage(in_languageId, true); }
    std::uint32_t GetLanguageID() const override { return m_languageId; }
    const CStdStr<wchar_t>& GetLanguageName() const override { return m_languageName; }

    // The copy takes this source's language without recording it.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!ZObjectBase<I, 1>::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        auto* pTarget = dynamic_cast<IAudioSourceBase*>(in_pTarget);
        if (!pTarget)
            return false;
        pTarget->PushStateFlags(IPropertySet::State_UndoOff);
        pTarget->SetLanguageID(m_languageId);
        pTarget->PopStateFlags(IPropertySet::State_UndoOff);
        return true;
    }

protected:
    std::uint32_t m_languageId = kSfxLanguageId;
    CStdStr<wchar_t> m_languageName{L"SFX"};

private:
    bool TakeLanguage(std::uint32_t in_languageId, bool in_bRenamed)
    {
        if (in_languageId == m_languageId)
            return true;
        const std::uint32_t previous = m_languageId;
        m_languageId = in_languageId;
        m_languageName = AudioFileLanguages::GetLanguageName(in_languageId);
        // The sound-effects language is no project language: it keeps its own name.
        if (m_languageName.empty() && in_languageId == kSfxLanguageId)
            m_languageName = L"SFX";
        AudioSourceLanguage::Changed(*this, previous, in_bRenamed);
        return true;
    }
};
