#pragma once
#include "base/strings/StdStr.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/IProjectLoadLogger.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"

#include <utility>

// The building blocks of the entries the data model adds to the project load log.
namespace LoadLogEntries
{
using SubItem = CSmartPtr<IProjectLoadLogger::ILogSubItem>;

// The project load logger, or null while none is registered.
inline IProjectLoadLogger* Logger()
{
    return za::FindService<IProjectLoadLogger>(ServiceId::ProjectLoadLogger);
}

template <class T, class... Args>
SubItem Item(Args&&... in_args)
{
    SubItem item;
    item.Attach(new T(std::forward<Args>(in_args)...));
    return item;
}

inline SubItem Text(const CStdStr<wchar_t>& in_text)
{
    return Item<ProjectLoadLogSubItems::StringLogSubItem>(in_text);
}

inline SubItem NameText(const ROString& in_name)
{
    return Text(CStdStr<wchar_t>(za::Utf8ToWide(in_name.c_str()).c_str()));
}

// The object's type; a null object gives the type "none".
inline SubItem TypeOf(const IZObject* in_pObject)
{
    return Item<ProjectLoadLogSubItems::ZObjectTypeLogSubItem>(in_pObject ? in_pObject->GetType()
                                                                          : ZObjectType_None);
}

// Adds the entry; does nothing while no logger is registered.
inline void Add(const char* in_szId, const IProjectLoadLogger::SubItems& in_items)
{
    if (IProjectLoadLogger* pLogger = Logger())
        pLogger->AddEntry(ROString(in_szId), in_items);
}
} // namespace LoadLogEntries
