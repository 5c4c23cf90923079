#include "core/services/ServicePresets.h"

namespace ServicePresets
{
const std::set<unsigned> TOOL = {105, 103, 123, 100, 104, 122, 110, 154, 138, 102, 117, 148};
const std::set<unsigned> MONITORING = {108, 118, 119, 109, 111, 120, 139};
const std::set<unsigned> GRAPHICAL = {154, 112, 140, 150, 102, 117, 144, 145, 149, 153, 146, 141};
const std::set<unsigned> CONSOLE = {105, 103, 137, 123, 100, 104, 122, 138, 135, 110, 116, 115,
                                    152, 121, 101, 155, 124, 125, 126, 127, 130, 133, 136};
const std::set<unsigned> CONSOLE_ZAAPI_ARGS_PARSE = {105, 110, 103, 138, 151, 148};
const std::set<unsigned> CONSOLE_ZAAPI_SERVER = {131, 108, 118, 119, 109, 111, 120, 139};
} // namespace ServicePresets
