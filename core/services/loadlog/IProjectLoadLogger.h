#pragma once
// The project-load log (service 133) as the catalogue's users see it: messages collected while a
// project loads, each with the sub-items that fill its template.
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
    // The messages collected so far, in the order they were logged.
    virtual const std::vector<LoggedItem>& GetLoggedItems() const = 0;
    // Logs the message definition of that name with the sub-items as its arguments; false when
    // the logger is not collecting (what a logger that does not log answers).
    virtual bool Log(const ROString& in_messageName, const SubItems& in_subItems);
    // A new text sub-item, with one reference for the caller.
    virtual ILogSubItem* CreateStringSubItem(const CStdStr<wchar_t>& in_text);
};
