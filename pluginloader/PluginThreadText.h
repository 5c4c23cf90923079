#pragma once
// Texts the host hands to container plug-ins live in per-thread slots: each
// stays valid until the next text stored in the same slot on the same thread.
#include "base/strings/StdStr.h"

namespace PluginThreadText
{
// The slot of text results of the XML table.
const char* StoreResult(const CStdStr<wchar_t>& in_text);
// The slot shared by out-parameter texts of the XML table and the texts of
// the host's undo-event table.
const char* StoreOut(const CStdStr<wchar_t>& in_text);
} // namespace PluginThreadText
