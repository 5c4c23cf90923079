#pragma once
// Undo events and the undo manager as old-interface plug-ins see them.
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/bridges/OldPluginPlatform.h"

namespace DV::Zorrin
{
// What every old-interface object can be asked: to delete itself.
class IPluginBase
{
public:
    virtual void Destroy() = 0;

protected:
    ~IPluginBase() = default;
};

class IUndoEvent
{
public:
    // Deletes the event.
    virtual void Destroy() = 0;
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    virtual bool GetName(CString& out_name) = 0;
    virtual bool IsNecessary() = 0;
    virtual DvPluginGuid GetObjectID() = 0;
    virtual bool GetDebugString(const char16_t* in_pszIndent, CString& out_text) = 0;

protected:
    ~IUndoEvent() = default;
};

class IComplexUndo : public IUndoEvent
{
public:
    // Takes ownership of the event.
    virtual bool AddEvent(IUndoEvent* in_pEvent) = 0;
    virtual bool IsEmpty() = 0;
    // The group's only event, handed to the caller; null otherwise.
    virtual IUndoEvent* ExtractSingleSubEvent() = 0;

protected:
    ~IComplexUndo() = default;
};

class IUndoManager
{
public:
    // Takes ownership of the event, also when it answers false.
    virtual bool AddEvent(IUndoEvent* in_pEvent) = 0;
    // Null opens a plain group; a given group is owned from here on.
    virtual bool OpenGroup(IComplexUndo* in_pGroup) = 0;
    // Without in_bKeepAsGroup a group of one event is replaced by that event.
    virtual bool CloseGroup(const char16_t* in_pszName, bool in_bKeepAsGroup) = 0;
    virtual bool CancelGroup() = 0;
    virtual bool IsRecording() = 0;
    virtual bool IsBusy() = 0;

protected:
    ~IUndoManager() = default;
};
} // namespace DV::Zorrin
