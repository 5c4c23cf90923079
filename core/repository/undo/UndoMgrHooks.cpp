// How the undo manager reaches the rest of the program by default.
#include <cstdio>

#include "base/strings/GuidText.h"
#include "base/system/Sync.h"
#include "core/repository/undo/UndoMgr.h"

UndoMgr::Hooks UndoMgrDefaultHooks()
{
    UndoMgr::Hooks hooks;
    hooks.tickCount = [] { return za::GetTickCount(); };
    // Stand-ins until the repository, the global properties, the user-interface
    // service and the editing manager are part of the library: no step is tied
    // to a work unit, nothing is in playback, and an error is printed.
    hooks.findWorkUnit = [](const DV::ZorrinAuthoringAPI::DvGuid&, DV::ZorrinAuthoringAPI::DvGuid&) { return false; };
    hooks.objectGuid = [](const IZObject*) { return DV::ZorrinAuthoringAPI::DvGuid{}; };
    hooks.adjustUiUpdateLock = [](int) {};
    hooks.showError = [](const CStdStr<wchar_t>& in_message, const CStdStr<wchar_t>& in_caption) {
        char caption[256];
        char message[1024];
        StringHelp::WCharToUTF8(in_caption.c_str(), -1, caption, sizeof(caption));
        StringHelp::WCharToUTF8(in_message.c_str(), -1, message, sizeof(message));
        std::fprintf(stderr, "%s: %s\n", caption, message);
    };
    hooks.isInPlayback = [] { return false; };
    hooks.registerHandlers = [](UndoMgr&) {};
    hooks.unregisterHandlers = [](UndoMgr&) {};
    return hooks;
}
