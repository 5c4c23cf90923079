#include "pluginloader/PluginThreadText.h"

#include <memory>

#include "pluginloader/bridges/PluginTextHelpers.h"

namespace PluginThreadText
{
namespace
{
thread_local std::unique_ptr<char[]> t_result;
thread_local std::unique_ptr<char[]> t_out;
} // namespace

const char* StoreResult(const CStdStr<wchar_t>& in_text)
{
    t_result = PluginTextHelpers::Utf16ToUtf8(in_text);
    return t_result.get();
}

const char* StoreOut(const CStdStr<wchar_t>& in_text)
{
    t_out = PluginTextHelpers::Utf16ToUtf8(in_text);
    return t_out.get();
}
} // namespace PluginThreadText
