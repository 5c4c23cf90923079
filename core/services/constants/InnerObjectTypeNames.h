#pragma once
// Type names of the two kinds of plug-in inner objects.
// Built before the library's other static initialisers (see NameConstantInit.h), so every
// initialiser of the library may use them; compared by identity of the interned text.
#include "base/strings/ROString.h"

namespace InnerObjectTypeNames
{
extern const ROString BatchRenameSettings;
extern const ROString Marker;
} // namespace InnerObjectTypeNames
