#include "core/objects/containers/LayerHelpers.h"

#include <string_view>

#include "core/objects/containers/CrossfadeBoxes.h"

namespace
{
const char* const kEdgeModeNames[] = {"None", "Automatic", "Manual"};
const wchar_t* const kEdgeModeWideNames[] = {L"None", L"Automatic", L"Manual"};
} // namespace

bool LayerHelpers::ValidForCrossfading(std::int32_t in_shape)
{
    return CrossfadeBoxes::ValidForCrossfading(in_shape);
}

CStdStr<wchar_t> LayerHelpers::EdgeModeToString(std::int32_t in_mode)
{
    return in_mode >= 0 && in_mode <= 2 ? CStdStr<wchar_t>(kEdgeModeWideNames[in_mode]) : CStdStr<wchar_t>();
}

bool LayerHelpers::EdgeModeFromString(za::BasicStringView<char> in_text, std::int32_t& out_mode)
{
    const std::string_view text(in_text);
    for (std::int32_t mode = 0; mode <= 2; ++mode)
        if (text == kEdgeModeNames[mode])
        {
            out_mode = mode;
            return true;
        }
    return false;
}
