#pragma once
#include <set>

// The id sets that programs start the registry with.
namespace ServicePresets
{
extern const std::set<unsigned> TOOL;
extern const std::set<unsigned> MONITORING;
extern const std::set<unsigned> GRAPHICAL;
extern const std::set<unsigned> CONSOLE;
extern const std::set<unsigned> CONSOLE_ZAAPI_ARGS_PARSE;
extern const std::set<unsigned> CONSOLE_ZAAPI_SERVER;
} // namespace ServicePresets
