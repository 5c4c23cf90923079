#include "persist/handlers/ListedObjectPersistHandler.h"

ListedObjectPersistHandler::ListedObjectPersistHandler(const char* in_szElementName,
                                                       std::initializer_list<const wchar_t*> in_childNames)
    : m_szElementName(in_szElementName), m_childNames(in_childNames)
{
}

void ListedObjectPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* szName : m_childNames)
        io_names.push_back(szName);
}
