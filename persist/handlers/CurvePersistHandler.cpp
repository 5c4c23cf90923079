#include "persist/handlers/CurvePersistHandler.h"

CurvePersistHandler::CurvePersistHandler(const char* in_szElementName)
    : m_elementName(in_szElementName ? in_szElementName : "")
{
}

void CurvePersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"PropertyList");
    io_names.push_back(L"PointList");
}
