#pragma once
// User-interface attribute names of property values: they tell property-bound controls how to present a property.
// Fourteen of them mirror the user-interface values of a property definition.
// Built before the library's other static initialisers (see NameConstantInit.h), so every
// initialiser of the library may use them; compared by identity of the interned text.
#include "base/strings/ROString.h"

namespace AttrNames
{
extern const ROString Align;
extern const ROString AutoUpdate;
extern const ROString Transition;
extern const ROString Decimals;
extern const ROString Default;
extern const ROString Enable;
extern const ROString Fine;
extern const ROString FontSize;
extern const ROString Limit;
extern const ROString Mid;
extern const ROString Min;
extern const ROString Max;
extern const ROString Options;
extern const ROString ShowLink;
extern const ROString ShowModifier;
extern const ROString SliderType;
extern const ROString Step;
extern const ROString TimeDisplay;
extern const ROString LRMixDisplay;
extern const ROString MusicNoteDisplay;
extern const ROString BitfieldDisplay;
extern const ROString InfiniteValue;
extern const ROString Title;
extern const ROString ToolTip;
extern const ROString UIMin;
extern const ROString UIMax;
extern const ROString Width;
extern const ROString StepClamp;
extern const ROString ShowFeedback;
extern const ROString ShowDefaultWhenDefault;
} // namespace AttrNames
