#include "core/objectmodel/ObjectModelEnvironment.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "base/strings/Utf8.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/services/globals/GlobalNames.h"

namespace
{
std::atomic<ObjectModelEnvironment*> g_pInstalled{nullptr};

// The texts of the project-load entries that the object kernel writes; {n} is sub-item n.
const wchar_t* LoadMessageText(const ROString& in_id)
{
    struct Entry
    {
        const char* id;
        const wchar_t* text;
    };
    static const Entry s_entries[] = {
        {"ObjectIDConflict", L"{0} '{1}' has a unique ID conflicting with the already loaded {2} '{3}'. It has been "
                             L"assigned a new unique ID."},
        {"ShortIDConflict", L"{0} '{1}' has a short ID that conflicts with another object.  A new short ID has been "
                            L"given to the object. IMPORTANT: Soundbanks must be regenerated."},
        {"InvalidChildType", L"{0} '{1}' cannot have child of type {2}.  The child '{3}' has been discarded."},
        {"DuplicatePropertyValue",
         L"{0} '{1}' had multiple values for property '{2}'. Value '{3}' has been discarded."},
        {"DuplicatePropertyValuePlatformSpecific",
         L"{0} '{1}' had multiple values for property '{2}' on platform '{4}'. Value '{3}' has been discarded."},
        {"PlatformSpecifiedForNonPlatformSpecific",
         L"{0} '{1}' had a platform-specific property '{2}', value '{3}'. This type of object doesn't have "
         L"platform-specific values.  The value for all platforms has been used instead."},
    };
    for (const Entry& entry : s_entries)
        if (in_id == ROString(entry.id))
            return entry.text;
    return nullptr;
}

std::string ToUtf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}
} // namespace

CStdStr<wchar_t> FormatLoadMessage(const ROString& in_messageId, const std::vector<CStdStr<wchar_t>>& in_subItems)
{
    const wchar_t* pText = LoadMessageText(in_messageId);
    if (!pText)
        return CStdStr<wchar_t>(za::Utf8ToWide(in_messageId.c_str()).c_str());
    std::wstring out;
    for (const wchar_t* p = pText; *p; ++p)
    {
        if (*p == L'{' && p[1] >= L'0' && p[1] <= L'9' && p[2] == L'}')
        {
            const std::size_t index = static_cast<std::size_t>(p[1] - L'0');
            if (index < in_subItems.size())
                out.append(in_subItems[index].c_str(), in_subItems[index].size());
            p += 2;
            continue;
        }
        out.push_back(*p);
    }
    return CStdStr<wchar_t>(out.c_str());
}

CStdStr<wchar_t> ObjectModelEnvironment::GetObjectTypeDisplayName(ZObjectType in_type) const
{
    CStdStr<wchar_t> name;
    if (!ZObjectHelpers::GetObjectTypeName(in_type, false, name))
        name.clear();
    return name;
}

void ObjectModelEnvironment::LogProjectLoad(const ROString& in_messageId,
                                            const std::vector<CStdStr<wchar_t>>& in_subItems)
{
    std::fprintf(stderr, "project load: %s\n", ToUtf8(FormatLoadMessage(in_messageId, in_subItems)).c_str());
}

bool ObjectModelEnvironment::IsConsoleMode() const
{
    std::int32_t mode = 0;
    return IGlobalPropMgr::m_pInstance &&
           IGlobalPropMgr::m_pInstance->GetInt32(GlobalPropNames::ZorrinRunningMode, mode) && mode == 1;
}

void ObjectModelEnvironment::ShowMessage(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption)
{
    std::fprintf(stderr, "%s: %s\n", ToUtf8(in_caption).c_str(), ToUtf8(in_text).c_str());
}

ObjectModelEnvironment& ObjectModelEnvironment::Get()
{
    static ObjectModelEnvironment s_standIn;
    ObjectModelEnvironment* pInstalled = g_pInstalled.load();
    return pInstalled ? *pInstalled : s_standIn;
}

ObjectModelEnvironment* ObjectModelEnvironment::Set(ObjectModelEnvironment* in_pEnvironment)
{
    return g_pInstalled.exchange(in_pEnvironment);
}
