#pragma once
// Undo records of a sound's active sources and language inclusion, over the sound type T and
// the source interface S that instantiate them. T has:
// - GetActiveSource(language, platform): the counted active source, empty for none;
// - SetActiveSource(S*, platform): bool, false when refused;
// - RemoveActiveSourcesOf(S*): bool, whether an entry was removed;
// - SetActiveSourceLinked(language, bool linked, platform): bool, false when nothing changed;
// - SetLanguageIncluded(language, platform, bool included): bool (false: refused) or nothing.
#include <cstdint>

#include "core/repository/undo/TypedObjectUndo.h"

// The active source of one language on one platform (the null platform: the linked entry).
template <class T, class S = IZObject>
class ActiveSourceUndo : public SimpleAttributeUndo<T, GUID>
{
public:
    // in_previousSource: the source that was active, the null GUID for none. Named
    // "Change Active Source on <sound name>".
    ActiveSourceUndo(const T* in_pSound, const GUID& in_previousSource, std::uint32_t in_language,
                     const GUID& in_platform)
        : SimpleAttributeUndo<T, GUID>(in_pSound, in_previousSource), m_language(in_language), m_platform(in_platform)
    {
        this->m_name.Format(L"Change Active Source on %s", in_pSound ? in_pSound->GetName().c_str() : L"");
    }

    // Makes the kept source active again, or with the null GUID removes the entries of the
    // source active now, and keeps the GUID of the source active before. False, keeping its
    // value, when the sound or the kept source is gone or the sound refuses.
    bool Swap() override
    {
        CSmartPtr<T> sound = this->GetObjectW();
        if (!sound)
            return false;
        const auto current = sound->GetActiveSource(m_language, m_platform);
        const GUID currentGuid = current ? current->GetGuid() : GUID{};
        bool bDone = true;
        if (!(this->m_otherValue == GUID{}))
        {
            CSmartPtr<S> source = FindUndoObject<S>(this->m_otherValue);
            bDone = source && UndoSetterSucceeded([&] { return sound->SetActiveSource(source.Get(), m_platform); });
        }
        else if (current)
        {
            bDone = UndoSetterSucceeded([&] { return sound->RemoveActiveSourcesOf(current.Get()); });
        }
        if (bDone)
            this->m_otherValue = currentGuid;
        return bDone;
    }

private:
    std::uint32_t m_language;
    GUID m_platform;
};

// Whether the active source of a language on a platform follows the linked entry.
template <class T, class S = IZObject>
class ActiveSourceUseLinkUndo : public SimpleAttributeUndo<T, bool>
{
public:
    // in_previousLinked: the link state before the change; in_source: the source that was
    // active. Named "Change Active Source Link/Unlink on <sound name>".
    ActiveSourceUseLinkUndo(const T* in_pSound, bool in_previousLinked, std::uint32_t in_language,
                            const GUID& in_platform, const GUID& in_source)
        : SimpleAttributeUndo<T, bool>(in_pSound, in_previousLinked), m_language(in_language), m_platform(in_platform),
          m_source(in_source)
    {
        this->m_name.Format(L"Change Active Source Link/Unlink on %s", in_pSound ? in_pSound->GetName().c_str() : L"");
    }

    // Sets the kept link state; when that is unlinked, makes the kept source active on the
    // platform again. False when the sound is gone or refuses the link state (the kept state
    // then stays), or when the kept source cannot be made active again (the link state has
    // changed all the same and the kept state follows it).
    bool Swap() override
    {
        CSmartPtr<T> sound = this->GetObjectW();
        if (!sound)
            return false;
        const bool bLinked = this->m_otherValue;
        if (!UndoSetterSucceeded([&] { return sound->SetActiveSourceLinked(m_language, bLinked, m_platform); }))
            return false;
        this->m_otherValue = !bLinked;
        if (bLinked)
            return true;
        CSmartPtr<S> source = FindUndoObject<S>(m_source);
        return source && UndoSetterSucceeded([&] { return sound->SetActiveSource(source.Get(), m_platform); });
    }

private:
    std::uint32_t m_language;
    GUID m_platform;
    GUID m_source;
};

// Whether a language is included in a sound on a platform.
template <class T>
class ExclusionUndo : public SimpleAttributeUndo<T, bool>
{
public:
    // in_previousIncluded: the inclusion before the change. Named
    // "Change Language Inclusion on <sound name>".
    ExclusionUndo(const T* in_pSound, bool in_previousIncluded, std::uint32_t in_language, const GUID& in_platform)
        : SimpleAttributeUndo<T, bool>(in_pSound, in_previousIncluded), m_language(in_language), m_platform(in_platform)
    {
        this->m_name.Format(L"Change Language Inclusion on %s", in_pSound ? in_pSound->GetName().c_str() : L"");
    }

    // False, keeping its state, when the sound is gone or refuses.
    bool Swap() override
    {
        CSmartPtr<T> sound = this->GetObjectW();
        if (!sound)
            return false;
        const bool bIncluded = this->m_otherValue;
        if (!UndoSetterSucceeded([&] { return sound->SetLanguageIncluded(m_language, m_platform, bIncluded); }))
            return false;
        this->m_otherValue = !bIncluded;
        return true;
    }

private:
    std::uint32_t m_language;
    GUID m_platform;
};
