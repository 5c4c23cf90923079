#include "persist/handlers/PersistNames.h"

#include <cwchar>

namespace PersistNames
{
int SeverityFromText(const wchar_t* in_szText)
{
    if (in_szText == nullptr)
        return -1;
    for (int severity = 0; severity < 4; ++severity)
    {
        if (std::wcscmp(in_szText, kSeverityTexts[severity]) == 0)
            return severity;
    }
    return -1;
}

// Interned once, at the first look-up.
#define PERSIST_NAMES_INTERNED(Function, Text)                                                                         \
    const ROString& Function()                                                                                         \
    {                                                                                                                  \
        static const ROString s_name(Text);                                                                            \
        return s_name;                                                                                                 \
    }

PERSIST_NAMES_INTERNED(CurveElement, "Curve")
PERSIST_NAMES_INTERNED(PropertyListElement, "PropertyList")
PERSIST_NAMES_INTERNED(BlendTrackElement, "BlendTrack")
PERSIST_NAMES_INTERNED(RTPCElement, "RTPC")
PERSIST_NAMES_INTERNED(MigrationStepCompleted, "Migration_StepCompleted")
PERSIST_NAMES_INTERNED(MigrationMotionAuxSendLimit, "Migration_MotionAuxSendLimit")
PERSIST_NAMES_INTERNED(MigrationMotionInheritedAuxSendLimit, "Migration_MotionInheritedAuxSendLimit")
PERSIST_NAMES_INTERNED(MigrationMotionCopiedAuxSendLimit, "Migration_MotionCopiedAuxSendLimit")
PERSIST_NAMES_INTERNED(MigrationMotionPresetsDeleted, "Migration_MotionPresetsDeleted")
PERSIST_NAMES_INTERNED(MigrationMotionQueriesDeleted, "Migration_MotionQueriesDeleted")
PERSIST_NAMES_INTERNED(MigrationMotionHierarchyChanged, "Migration_MotionHierarchyChanged")
PERSIST_NAMES_INTERNED(MigrationMuteDryOnAux, "Migration_MuteDryOnAux")
PERSIST_NAMES_INTERNED(UnknownBasePlatform, "UnknownBasePlatform")
#undef PERSIST_NAMES_INTERNED

namespace
{
// One row of the action table: the numbers for the scopes "One", "All" and "AllExcept"; 0 where
// the scope has no such action.
struct ActionRowForNames
{
    const char* action;
    std::uint32_t one;
    std::uint32_t all;
    std::uint32_t allExcept;
};

constexpr ActionRowForNames kActionRowsForNames[] = {
    {"Play", 1, 0, 0},
    {"Stop", 2, 3, 3},
    {"Mute", 4, 0, 0},
    {"UnMute", 5, 6, 6},
    {"Pause", 7, 8, 8},
    {"Resume", 9, 10, 10},
    {"ChangeBusVolume", 11, 0, 0},
    {"ChangeVolume", 12, 0, 0},
    {"ChangePitch", 13, 0, 0},
    {"ResetBusVolume", 14, 15, 15},
    {"ResetVolume", 16, 17, 17},
    {"ResetPitch", 18, 19, 19},
    {"UseState", 20, 0, 0},
    {"UnUseState", 21, 0, 0},
    {"SetState", 22, 22, 0},
    {"SetSwitch", 23, 23, 0},
    {"BypassFX", 24, 0, 0},
    {"UnBypassFX", 25, 0, 0},
    {"ChangeLPF", 26, 0, 0},
    {"ResetLPF", 27, 28, 28},
    {"ChangeHPF", 29, 0, 0},
    {"ResetHPF", 30, 31, 31},
    {"ResetBypassFX", 32, 33, 33},
    {"Break", 34, 0, 0},
    {"Trigger", 35, 0, 0},
    {"Seek", 36, 37, 37},
    {"SetGameParameter", 38, 0, 0},
    {"ResetGameParameter", 39, 0, 0},
    {"Release", 40, 0, 0},
    {"PlayEvent", 41, 0, 0},
    {"ResetPlaylist", 42, 0, 0},
};

constexpr std::uint32_t kFadeInTypesForNames[] = {1, 5, 6, 9, 10, 11, 12, 13, 26, 29, 38};
constexpr std::uint32_t kFadeOutTypesForNames[] = {2, 3, 4, 7, 8, 14, 15, 16, 17, 18, 19, 27, 28, 30, 31, 39};

constexpr const char* kMessageNamesForNames[] = {
    "",
    "MediaNotFound",
    "MediaDuplicated",
    "CustomStepExecNotFound",
    "BankGeneratedByDependency",
    "UnloadedElementInEventAction",
    "UnloadedElementInSoundBank",
    "InvalidEventAction",
    "MissingElementInSoundBank",
    "DependencyNotFound",
    "MissingOriginalFile",
    "NoActiveSource",
    "WritingZorrinIDsFileFailed",
    "WritingInfoFileFailed",
    "WritingBankFileFailed",
    "BankExceedingMaxMemory",
    "BankIsMissingFiles",
    "WritingDefinitionFileFailed",
    "DiskIsFull",
    "UnloadedElementInDialogueEvent",
    "MissingElementInDialogueEvent",
    "UnknownMacroInCommand",
    "InvalidMacroForGlobalCommand",
    "InvalidExternalSourceList",
    "MissingExternalSourceList",
    "MissingPlugin",
    "SoundBankDefinitionIssues",
    "XmaFileInMemoryDataSizeTooBig",
    "UnspecifiedChannelMaskInOriginal",
    "CustomStepExecFailure",
    "AudioSourceIntegrityIssue",
    "ParamControlIntegrityIssue",
    "PostPreSoundbankGenerationStepStdErr",
    "PostPreSoundbankGenerationStepStdOut",
    "UnsupportedFormat",
    "OperationCancelled",
    "ConversionSettingsNotFound",
    "NoSupportedAudioDevice",
};

ActionTypeTable BuildActionTypeTable()
{
    ActionTypeTable table;
    table.emplace(std::make_pair(std::string(kScopeNone), std::string("None")), 0u);
    for (const ActionRowForNames& row : kActionRowsForNames)
    {
        table.emplace(std::make_pair(std::string(kScopeOne), std::string(row.action)), row.one);
        if (row.all != 0)
            table.emplace(std::make_pair(std::string(kScopeAll), std::string(row.action)), row.all);
        if (row.allExcept != 0)
            table.emplace(std::make_pair(std::string(kScopeAllExcept), std::string(row.action)), row.allExcept);
    }
    return table;
}

std::map<std::uint32_t, std::uint32_t> BuildFadeDirectionTable()
{
    std::map<std::uint32_t, std::uint32_t> table;
    for (std::uint32_t type : kFadeInTypesForNames)
        table.emplace(type, 1u);
    for (std::uint32_t type : kFadeOutTypesForNames)
        table.emplace(type, 0u);
    return table;
}

std::map<std::uint32_t, std::string> BuildMessageIdNameTable()
{
    std::map<std::uint32_t, std::string> table;
    std::uint32_t id = 0;
    for (const char* szName : kMessageNamesForNames)
        table.emplace(id++, szName);
    return table;
}

// Built when the library loads, before any exported function runs.
const ActionTypeTable g_actionTypesForNames = BuildActionTypeTable();
const std::map<std::uint32_t, std::uint32_t> g_fadeDirectionsForNames = BuildFadeDirectionTable();
const std::map<std::uint32_t, std::string> g_messageIdNamesForNames = BuildMessageIdNameTable();
} // namespace

const ActionTypeTable& GetActionTypeTable()
{
    return g_actionTypesForNames;
}

const std::map<std::uint32_t, std::uint32_t>& GetFadeDirectionTable()
{
    return g_fadeDirectionsForNames;
}

const std::map<std::uint32_t, std::string>& GetMessageIdNameTable()
{
    return g_messageIdNamesForNames;
}
} // namespace PersistNames
