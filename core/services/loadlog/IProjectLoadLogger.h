#pragma once
// The project-load log (service 133) as the catalogue's users see it: messages collected while a
// project loads, each with the sub-items that fill its template.
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IRefCount.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/services/log/LogCentralMessages.h"

class IProjectLoadLogger
{
public:
    // One value of a message's template: the first sub-item fills {0}, the second {1}, and so on.
    class ILogSubItem : public IRefCount
    {
    public:
        virtual CStdStr<wchar_t> GetString() const = 0;
    };
    using SubItems = std::vector<CSmartPtr<ILogSubItem>>;

    struct LoggedItem
    {
        const LogCentralMessages::Definition* pDefinition = nullptr;
        SubItems subItems;
    };

    virtual ~IProjectLoadLogger() = default;
    // The messages collected so far, in the order they were logged; they stay after the flush
    // until ClearPendingEntries, for the loader to walk.
    virtual const std::vector<LoggedItem>& GetLoggedItems() const = 0;
    // Clears the log, then collects until FlushPendingEntries.
    virtual void StartLogging() {}
    // Adds the platform summaries, turns each collected message into an entry of the central
    // log's "projectLoad" channel and ends collecting.
    virtual void FlushPendingEntries() {}
    // Whether a load is being logged now.
    virtual bool IsLogging() const { return false; }
    // Empties the central log's "projectLoad" channel and forgets the migration; the collected
    // messages stay.
    virtual void ClearLog() {}
    // True when the "projectLoad" channel holds no entry, or when there is no central log.
    virtual bool IsLogEmpty() const { return true; }
    // Forgets the collected messages; the central log is untouched.
    virtual void ClearPendingEntries() {}
    // The schema version the project had before this load upgraded it.
    virtual void SetMigratedFromVersion(std::int32_t) {}
    virtual bool WasMigrated() const { return false; }
    virtual std::int32_t GetMigratedFromVersion() const { return 0; }
    // Keeps the message with a copy of its sub-items while logging; false (nothing kept) when
    // not logging or when the id has no definition.
    virtual bool AddEntry(const ROString&, const SubItems&) { return false; }
    // Records a platform name that matched no platform of the project; each name is kept once.
    virtual void AddUnknownPlatform(const CStdStr<wchar_t>&) {}
    // Records that values stored for an unknown platform name went to the platforms built on the
    // base platform of that name (the base platform's name, then the unknown name).
    virtual void AddBasePlatformUsedForUnknownPlatform(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&) {}
    // A new text sub-item, with one reference for the caller.
    virtual ILogSubItem* CreateStringSubItem(const CStdStr<wchar_t>& in_text);
};
