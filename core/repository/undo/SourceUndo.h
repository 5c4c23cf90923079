#pragma once
// Undo records of sources, over the source interface that instantiates them:
// - SourceLanguageUndo<T>: T has GetLanguageID() and SetLanguageID(std::uint32_t);
// - AudioSourceFileUndo<T>, MidiSourceFileUndo<T>: T has GetSourceFilePath() (the stored path)
//   and SetSourceFile(path, bool refreshMediaIds).
// Setters answer bool (false: refused) or nothing (always taken).
#include <cstdint>

#include "base/strings/DisplayText.h"
#include "core/repository/undo/TypedObjectUndo.h"

// The language of a source.
template <class T>
class SourceLanguageUndo : public SimpleAttributeUndo<T, std::uint32_t>
{
public:
    // Named "Change Language of <source name>".
    SourceLanguageUndo(const T* in_pSource, std::uint32_t in_previousLanguage)
        : SimpleAttributeUndo<T, std::uint32_t>(in_pSource, in_previousLanguage)
    {
        this->m_name.Format(L"Change Language of %s", in_pSource ? in_pSource->GetName().c_str() : L"");
    }

    // False, keeping its value, when the source is gone or refuses the language.
    bool Swap() override
    {
        CSmartPtr<T> source = this->GetObjectW();
        if (!source)
            return false;
        const std::uint32_t current = source->GetLanguageID();
        if (!UndoSetterSucceeded([&] { return source->SetLanguageID(this->m_otherValue); }))
            return false;
        this->m_otherValue = current;
        return true;
    }
};

// The file of a source, set again with the flag its setter was first called with.
template <class T>
class SourceFileUndo : public SimpleAttributeUndo<T, CStdStr<wchar_t>>
{
public:
    // Named "Change Source File".
    SourceFileUndo(const T* in_pSource, const CStdStr<wchar_t>& in_previousFile, bool in_bRefreshMediaIds)
        : SimpleAttributeUndo<T, CStdStr<wchar_t>>(in_pSource, in_previousFile), m_bRefreshMediaIds(in_bRefreshMediaIds)
    {
        this->m_name = StringHelp::Localize(L"Change Source File");
    }

    // False, keeping its value, when the source is gone or refuses the file.
    bool Swap() override
    {
        CSmartPtr<T> source = this->GetObjectW();
        if (!source)
            return false;
        const CStdStr<wchar_t> current = source->GetSourceFilePath();
        if (!UndoSetterSucceeded([&] { return source->SetSourceFile(this->m_otherValue, m_bRefreshMediaIds); }))
            return false;
        this->m_otherValue = current;
        return true;
    }

private:
    bool m_bRefreshMediaIds;
};

template <class T>
class AudioSourceFileUndo : public SourceFileUndo<T>
{
public:
    using SourceFileUndo<T>::SourceFileUndo;
};

template <class T>
class MidiSourceFileUndo : public SourceFileUndo<T>
{
public:
    using SourceFileUndo<T>::SourceFileUndo;
};
