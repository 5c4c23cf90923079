#pragma once
// The names the handlers share and the tables the migration steps use to rewrite documents of
// older schema versions. Built once, never changed.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "base/strings/ROString.h"

namespace PersistNames
{
// --- Common object element (UTF-8, as the reader and writer take them) ---
inline constexpr const char* kAttrName = "Name";
inline constexpr const char* kAttrID = "ID";
inline constexpr const char* kAttrShortID = "ShortID";
inline constexpr const char* kAttrWorkUnitID = "WorkUnitID";
inline constexpr const char* kElemComment = "Comment";

// --- Element and attribute names of the handlers (UTF-16) ---
// Common attributes and comment.
inline constexpr const wchar_t* kID = L"ID";
inline constexpr const wchar_t* kShortID = L"ShortID";
inline constexpr const wchar_t* kName = L"Name";
inline constexpr const wchar_t* kComment = L"Comment";
// Log severity overrides of the project.
inline constexpr const wchar_t* kSeverityTexts[4] = {L"Message", L"Warning", L"Error", L"FatalError"};
// Property list.
inline constexpr const wchar_t* kType = L"Type";
inline constexpr const wchar_t* kPlatform = L"Platform";
inline constexpr const wchar_t* kValue = L"Value";
inline constexpr const wchar_t* kValueList = L"ValueList";
inline constexpr const wchar_t* kModifierList = L"ModifierList";
inline constexpr const wchar_t* kRTPCList = L"RTPCList";
inline constexpr const wchar_t* kProperty = L"Property";
// Reference list.
inline constexpr const wchar_t* kCompanyID = L"CompanyID";
inline constexpr const wchar_t* kPluginID = L"PluginID";
inline constexpr const wchar_t* kPluginType = L"PluginType";
inline constexpr const wchar_t* kPluginName = L"PluginName";
inline constexpr const wchar_t* kReference = L"Reference";
inline constexpr const wchar_t* kObjectRef = L"ObjectRef";
inline constexpr const wchar_t* kCreatedFrom = L"CreatedFrom";
inline constexpr const wchar_t* kCustom = L"Custom";
// Sound.
inline constexpr const wchar_t* kActiveSource = L"ActiveSource";
inline constexpr const wchar_t* kActiveSourceList = L"ActiveSourceList";
inline constexpr const wchar_t* kExclusion = L"Exclusion";
inline constexpr const wchar_t* kExclusionList = L"ExclusionList";
inline constexpr const wchar_t* kLanguage = L"Language";
// Work-unit persist modes 0, 1 and 2.
inline constexpr const wchar_t* kPersistModeTexts[3] = {L"Standalone", L"Nested", L"Reference"};

// The severity of its text, compared exactly: "Message" 0, "Warning" 1, "Error" 2,
// "FatalError" 3; -1 for any other text (null included).
int SeverityFromText(const wchar_t* in_szText);

// --- Element names interned, for handler look-ups ---
const ROString& CurveElement();
const ROString& PropertyListElement();
const ROString& BlendTrackElement();
const ROString& RTPCElement();

// --- Project-load log message names ---
const ROString& MigrationStepCompleted();
const ROString& MigrationMotionAuxSendLimit();
const ROString& MigrationMotionInheritedAuxSendLimit();
const ROString& MigrationMotionCopiedAuxSendLimit();
const ROString& MigrationMotionPresetsDeleted();
const ROString& MigrationMotionQueriesDeleted();
const ROString& MigrationMotionHierarchyChanged();
const ROString& MigrationMuteDryOnAux();
const ROString& UnknownBasePlatform();

// --- Event-action scopes (UTF-8) ---
inline constexpr const char* kScopeNone = "None";
inline constexpr const char* kScopeOne = "One";
inline constexpr const char* kScopeAll = "All";
inline constexpr const char* kScopeAllExcept = "AllExcept";

// (scope text, action text) -> the action type number newer documents store; texts compared
// byte for byte.
using ActionTypeTable = std::map<std::pair<std::string, std::string>, std::uint32_t>;
const ActionTypeTable& GetActionTypeTable();

// Action type -> 1 when its fade curve fades in, 0 when it fades out; types without a fade are
// absent.
const std::map<std::uint32_t, std::uint32_t>& GetFadeDirectionTable();

// Numeric message id -> the log message's name (UTF-8); id 0 has the empty name.
const std::map<std::uint32_t, std::string>& GetMessageIdNameTable();
} // namespace PersistNames
