#pragma once
// A media-id manager for the handler tests, published for its lifetime: the real records and
// ids, and the two sides of the media-id document, which hand out a prepared record and keep
// each record they are given.
#include "core/audiofiles/MediaIdManager.h"
#include "core/audiofiles/MediaIdPersistInfo.h"

namespace idtest
{
class MediaIdManagerDouble final : public MediaIdManager
{
public:
    MediaIdManagerDouble() { Publish(); }
    bool AdjustConversionHash(IZObject*, const GUID&, std::uint32_t&) override { return false; }
    bool PersistHandlerSave(MediaIdPersistInfo& io_info) override
    {
        io_info = m_toSave;
        return true;
    }
    bool PersistHandlerLoad(MediaIdPersistInfo& io_info) override
    {
        m_loaded = io_info;
        ++m_loads;
        return true;
    }

    MediaIdPersistInfo m_toSave;
    MediaIdPersistInfo m_loaded;
    int m_loads = 0;
};
} // namespace idtest
