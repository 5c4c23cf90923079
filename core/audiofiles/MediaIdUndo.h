#pragma once
// Undo steps of the media id manager: a user's id changed, and a user removed (its ids are put
// back once its object has registered again).
#include <cstdint>

#include "core/audiofiles/MediaIdManager.h"
#include "core/repository/undo/IUndoEvent.h"

class MediaIdUndoBase : public IUndoEvent
{
public:
    MediaIdUndoBase(MediaIdManager& in_manager, MediaIdAudioFileRecord& in_record, const GUID& in_object)
        : m_manager(in_manager), m_record(in_record), m_object(in_object)
    {
    }
    // "Set Media ID", localised.
    bool GetName(CStdStr<wchar_t>& out_name) override;
    bool IsNecessary() override { return true; }
    GUID GetObjectID() override { return m_object; }
    // "<indent><name> (<object GUID> - <file name>)".
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;

protected:
    // Null when the object is no user of the file (any more).
    MediaIdAudioFileUser* FindUser() const;

    MediaIdManager& m_manager;
    MediaIdAudioFileRecord& m_record;
    GUID m_object;
};

class MediaIdUndo_SetId final : public MediaIdUndoBase
{
public:
    MediaIdUndo_SetId(MediaIdManager& in_manager, MediaIdAudioFileRecord& in_record, const GUID& in_object,
                      const GUID& in_platform, std::uint32_t in_previousId, std::uint32_t in_newId)
        : MediaIdUndoBase(in_manager, in_record, in_object), m_platform(in_platform), m_previousId(in_previousId),
          m_newId(in_newId)
    {
    }
    // False when the user is gone; an id of 0 is not applied.
    bool Undo() override { return Apply(m_previousId); }
    bool Redo() override { return Apply(m_newId); }

private:
    bool Apply(std::uint32_t in_id);
    GUID m_platform;
    std::uint32_t m_previousId;
    std::uint32_t m_newId;
};

class MediaIdUndo_DeleteUser final : public MediaIdUndoBase
{
public:
    MediaIdUndo_DeleteUser(MediaIdManager& in_manager, MediaIdAudioFileRecord& in_record, const GUID& in_object,
                           const MediaIdManager::MediaIds& in_ids)
        : MediaIdUndoBase(in_manager, in_record, in_object), m_ids(in_ids)
    {
    }
    // Gives the re-registered user its saved ids back; false when it has not registered again.
    bool Undo() override;
    bool Redo() override { return true; }

private:
    MediaIdManager::MediaIds m_ids;
};
