#include "core/services/constants/AttrNames.h"

#include "core/services/constants/NameConstantInit.h"

namespace AttrNames
{
ZORRIN_NAME_CONSTANT_INIT const ROString Align("Align");
ZORRIN_NAME_CONSTANT_INIT const ROString AutoUpdate("AutoUpdate");
ZORRIN_NAME_CONSTANT_INIT const ROString Transition("Transition");
ZORRIN_NAME_CONSTANT_INIT const ROString Decimals("Decimals");
ZORRIN_NAME_CONSTANT_INIT const ROString Default("Default");
ZORRIN_NAME_CONSTANT_INIT const ROString Enable("Enable");
ZORRIN_NAME_CONSTANT_INIT const ROString Fine("Fine");
ZORRIN_NAME_CONSTANT_INIT const ROString FontSize("FontSize");
ZORRIN_NAME_CONSTANT_INIT const ROString Limit("Limit");
ZORRIN_NAME_CONSTANT_INIT const ROString Mid("Mid");
ZORRIN_NAME_CONSTANT_INIT const ROString Min("Min");
ZORRIN_NAME_CONSTANT_INIT const ROString Max("Max");
ZORRIN_NAME_CONSTANT_INIT const ROString Options("Options");
ZORRIN_NAME_CONSTANT_INIT const ROString ShowLink("ShowLink");
ZORRIN_NAME_CONSTANT_INIT const ROString ShowModifier("ShowModifier");
ZORRIN_NAME_CONSTANT_INIT const ROString SliderType("SliderType");
ZORRIN_NAME_CONSTANT_INIT const ROString Step("Step");
ZORRIN_NAME_CONSTANT_INIT const ROString TimeDisplay("TimeDisplay");
ZORRIN_NAME_CONSTANT_INIT const ROString LRMixDisplay("LRMixDisplay");
ZORRIN_NAME_CONSTANT_INIT const ROString MusicNoteDisplay("MusicNoteDisplay");
ZORRIN_NAME_CONSTANT_INIT const ROString BitfieldDisplay("BitfieldDisplay");
ZORRIN_NAME_CONSTANT_INIT const ROString InfiniteValue("InfiniteValue");
ZORRIN_NAME_CONSTANT_INIT const ROString Title("Title");
ZORRIN_NAME_CONSTANT_INIT const ROString ToolTip("ToolTip");
ZORRIN_NAME_CONSTANT_INIT const ROString UIMin("UIMin");
ZORRIN_NAME_CONSTANT_INIT const ROString UIMax("UIMax");
ZORRIN_NAME_CONSTANT_INIT const ROString Width("Width");
ZORRIN_NAME_CONSTANT_INIT const ROString StepClamp("StepClamp");
ZORRIN_NAME_CONSTANT_INIT const ROString ShowFeedback("ShowFeedback");
ZORRIN_NAME_CONSTANT_INIT const ROString ShowDefaultWhenDefault("ShowDefaultWhenDefault");
} // namespace AttrNames
