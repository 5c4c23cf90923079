#pragma once
// One entry of an external source list (object type 54): a file to convert for the game's
// external sources. Made by the conversion from the list and never part of the project tree.
#include <atomic>
#include <cstdint>

#include "base/fs/Path.h"
#include "core/objectmodel/IConversionAware.h"
#include "core/objectmodel/IZObject.h"

class IZExternalSourceFile : public IZObject, public IConversionAware
{
public:
    // The list's root folder, shared by all entries of one list; freed with its last reference.
    class RefCountedString
    {
    public:
        explicit RefCountedString(const CStdStr<wchar_t>& in_text) : m_text(in_text) {}
        RefCountedString(const RefCountedString&) = delete;
        RefCountedString& operator=(const RefCountedString&) = delete;
        void AddRef() { m_count.fetch_add(1, std::memory_order_relaxed); }
        void Release()
        {
            if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1)
                delete this;
        }
        const CStdStr<wchar_t>& GetText() const { return m_text; }

    private:
        ~RefCountedString() = default;
        CStdStr<wchar_t> m_text;
        std::atomic<std::uint32_t> m_count{0};
    };

    // Keeps the input path as written in the list (absolute, or relative to the root, which may
    // be null) and names the object "<input path> (External Source)" without announcing it.
    virtual void Init(const za::Path& in_inputPath, RefCountedString* in_pRoot) = 0;
    // The destination written in the list; empty for none.
    virtual void SetOutputPath(const za::Path& in_outputPath) = 0;
};
