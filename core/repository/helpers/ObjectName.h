#pragma once
// The rules of object names: the characters a type allows, the longest name, reserved names,
// the objects among which a name must be unique (siblings, or every object of a type family,
// ignoring ASCII case), the repair of a bad name and the texts of the errors. Main thread only.
#include <cstdint>
#include <functional>
#include <set>

#include "base/strings/NoCaseStringComp.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/repository/helpers/ObjectNameRules.h"

class IZObject;

namespace ObjectName
{
// Names compared ignoring ASCII case.
using NameSet = std::set<CStdStr<wchar_t>, za::NoCaseStringComp>;
using ObjectFilter = std::function<bool(const IZObject*)>;

// The short id of the language-independent language ("SFX"): sources of it, and objects that
// are no source, are compared with every sibling.
inline constexpr std::uint32_t kLanguageIndependent = 393239870u;
// The characters that names outside the identifier types may not hold, in their fixed order.
inline constexpr const wchar_t kForbiddenCharacters[] = L":<>*?\"\\/|.%";

// NoObject for null; Valid for an effect that is not referenceable; else the full validation
// against the object's siblings or type family, leaving the object itself out.
NameValidationResult ValidateObjectName(const IZObject* in_pObject, const CStdStr<wchar_t>& in_name);
// The full validation of a name for the type under the parent (may be null), leaving the object
// (may be null) out of the comparisons; without in_bCheckOthers only the tests that need no
// other object (empty, length, characters, reserved).
NameValidationResult ValidateObjectName(ZObjectType in_type, const CStdStr<wchar_t>& in_name,
                                        const IZObject* in_pParent, const IZObject* in_pObject, bool in_bCheckOthers);
// Empty, length, characters and reserved, then a conflict with a name of the given set.
NameValidationResult ValidateObjectName(ZObjectType in_type, const CStdStr<wchar_t>& in_name, const NameSet& in_names);

// Repairs the name in place: characters replaced by underscores, shortened, or given the first
// free suffix "_01", "_02", ... True when the name was changed to a valid one; false, the name
// unchanged, when it was valid already or cannot be repaired (empty).
bool MakeObjectNameValid(ZObjectType in_type, CStdStr<wchar_t>& io_name, const IZObject* in_pParent,
                         const IZObject* in_pObject, std::uint32_t in_languageId);
// The name with its characters repaired, then given the first free suffix "_01", "_02", ... while
// it is among the names (ASCII case ignored). The name unchanged when it is free already.
CStdStr<wchar_t> MakeNameUnique(ZObjectType in_type, const CStdStr<wchar_t>& in_name, const NameSet& in_names);
// Repairs the object's name in place (and its descendants' with in_bRecursive, in child order);
// with in_bLog each rename goes to the project-load log as "NameConflict". Nothing for null or
// an effect that is not referenceable.
void GiveValidName(IZObject* in_pObject, bool in_bRecursive, bool in_bLog);
// A valid event name that no event has yet, made from the action's display text (the type name
// "Event" without an action).
CStdStr<wchar_t> GetANewEventName(const IZObject* in_pEventAction);

// The text explaining the result for a name of the type; empty for Valid and NoObject.
CStdStr<wchar_t> GetInvalidNameErrorMessage(NameValidationResult in_result, ZObjectType in_type,
                                            const CStdStr<wchar_t>& in_name);
// Shows that text in the user-interface host's message box (error icon, with OK and Cancel
// when asked); true when the user answered OK. Without a host the text goes to the standard
// error stream and the answer is false.
bool DisplayInvalidNameErrorMessage(NameValidationResult in_result, ZObjectType in_type,
                                    const CStdStr<wchar_t>& in_name, bool in_bOkCancel);

// Removes control characters and, for identifier types, replaces blanks by underscores; true
// when a blank was replaced.
bool AutoFixNameCharacters(ZObjectType in_type, CStdStr<wchar_t>& io_name);
// The name cut to its first 260 characters when longer.
CStdStr<wchar_t> ValidateNameLength(CStdStr<wchar_t> in_name);

// Adds the names of the objects of the type's namespace (Bus with AuxBus, GameParameter with
// MidiParameter, the three modulators) that pass the filter (all of them without one).
void FillTypeExclusiveNames(ZObjectType in_type, const ObjectFilter& in_filter, NameSet& io_names);
// Adds the names of the parent's children: all of them for the language-independent language,
// else those of the language.
void FillSiblingNames(const IZObject* in_pParent, NameSet& io_names, std::uint32_t in_languageId);

// Types whose names are unique across the project.
bool IsTypeExclusive(ZObjectType in_type);
// Types whose children must have distinct names.
bool NeedToValidateSibling(ZObjectType in_type);
// The type list, or for a control-surface binding group whose "GroupType" is 3 on the current
// platform; false for null.
bool NeedToValidateSibling(const IZObject* in_pParent);
// Types whose names are ASCII letters, digits and underscores.
bool IsIdentifierType(ZObjectType in_type);
// Whether the name keeps to the type's characters (and, for work units and languages, is a legal
// file name); true for the empty name.
bool HasValidCharacters(ZObjectType in_type, const CStdStr<wchar_t>& in_name);
// Whether the name is reserved for the type ("None" for switches, effects and audio devices,
// "Init" for sound banks), ignoring ASCII case.
bool IsReservedName(ZObjectType in_type, const CStdStr<wchar_t>& in_name);
// 64 for platforms and languages, 252 for sound banks, 260 otherwise.
std::uint32_t GetMaxNameLength(ZObjectType in_type);
// The parent an object's name is validated under: its blend container for a blend track, else
// its parent; null when none.
const IZObject* GetValidationParent(const IZObject* in_pObject);
} // namespace ObjectName

// The owner of the name rules, answering through their slot; the repository installs it when it
// starts.
class ObjectNameRules final : public IObjectNameRules
{
public:
    void GiveValidName(IZObject* in_pObject, bool in_bRecursive, bool in_bLog) const override;
    ObjectName::NameValidationResult ValidateObjectName(const IZObject* in_pObject,
                                                        const CStdStr<wchar_t>& in_name) const override;
    bool AutoFixNameCharacters(ZObjectType in_type, CStdStr<wchar_t>& io_name) const override;
    bool DisplayInvalidNameErrorMessage(ObjectName::NameValidationResult in_result, ZObjectType in_type,
                                        const CStdStr<wchar_t>& in_name, bool in_bOkCancel) const override;

    static ObjectNameRules& Instance();
};
