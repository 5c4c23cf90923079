#include "core/repository/helpers/ObjectName.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "base/strings/NumberText.h"
#include "base/strings/TextEdit.h"
#include "base/strings/WideFormat.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ObjectLoadLog.h"
#include "core/objects/gamesyncs/IZEventAction.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/services/IPresetManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IUiHost.h"
#include "core/services/ServiceIds.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/GlobalNames.h"

namespace ObjectName
{
namespace
{
using Name = CStdStr<wchar_t>;

// The control-surface binding group type whose children are compared with each other.
constexpr std::int32_t kSiblingNamedBindingGroup = 3;

// How a candidate qualifies for the comparison set: by its whole name, or by the stem of its
// name (the name without a final "_<digits>"), which the repair collects once for all the
// numbered names it may try.
enum class Mode
{
    Exact,
    Stem,
};

struct Context
{
    ZObjectType type = ZObjectType_None;
    const IZObject* pParent = nullptr;
    const IZObject* pObject = nullptr;
    std::uint32_t languageId = kLanguageIndependent;
};

bool SameName(const Name& in_a, const Name& in_b)
{
    return za::EqualsNoAsciiCase(std::wstring_view(in_a), std::wstring_view(in_b));
}

bool IsAsciiLetter(wchar_t in_ch)
{
    return (in_ch >= L'a' && in_ch <= L'z') || (in_ch >= L'A' && in_ch <= L'Z');
}

bool IsAsciiDigit(wchar_t in_ch)
{
    return in_ch >= L'0' && in_ch <= L'9';
}

bool IsIdentifierCharacter(ZObjectType in_type, wchar_t in_ch, bool in_bFirst)
{
    if (IsAsciiLetter(in_ch) || in_ch == L'_')
        return true;
    return IsAsciiDigit(in_ch) && (!in_bFirst || in_type == ZObjectType_Platform);
}

bool IsForbidden(wchar_t in_ch)
{
    return std::wstring_view(kForbiddenCharacters).find(in_ch) != std::wstring_view::npos;
}

bool NamesFileOrFolder(ZObjectType in_type)
{
    return in_type == ZObjectType_WorkUnit || in_type == ZObjectType_Language;
}

// The tests that need no other object, in their order.
NameValidationResult ValidateAlone(ZObjectType in_type, const Name& in_name)
{
    if (in_name.empty())
        return EmptyName;
    if (in_name.size() > GetMaxNameLength(in_type))
        return NameTooLong;
    if (!HasValidCharacters(in_type, in_name))
        return InvalidCharacters;
    if (IsReservedName(in_type, in_name))
        return ReservedName;
    return Valid;
}

bool IsPreset(const IZObject* in_pObject)
{
    return in_pObject && IPresetManager::m_pInstance && IPresetManager::m_pInstance->IsPresetObject(in_pObject);
}

std::vector<ZObjectType> Namespace(ZObjectType in_type)
{
    switch (in_type)
    {
    case ZObjectType_Bus:
    case ZObjectType_AuxBus:
        return {ZObjectType_Bus, ZObjectType_AuxBus};
    case ZObjectType_GameParameter:
    case ZObjectType_MidiParameter:
        return {ZObjectType_GameParameter, ZObjectType_MidiParameter};
    case ZObjectType_ModulatorLfo:
    case ZObjectType_ModulatorEnvelope:
    case ZObjectType_ModulatorTime:
        return {ZObjectType_ModulatorLfo, ZObjectType_ModulatorEnvelope, ZObjectType_ModulatorTime};
    default:
        return {in_type};
    }
}

void ForEachInNamespace(ZObjectType in_type, const std::function<void(IZObject*)>& in_fn)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    for (ZObjectType type : Namespace(in_type))
        pRepository->ForEachObjectOfType(type, in_fn);
}

// The children of the parent that count as siblings for the language.
template <class Fn> void ForEachSibling(const IZObject* in_pParent, std::uint32_t in_languageId, Fn&& in_fn)
{
    for (IZObject* pChild : in_pParent->GetChildList())
    {
        if (in_languageId == kLanguageIndependent || ZObjectHelpers::GetLanguage(pChild) == in_languageId)
            in_fn(pChild);
    }
}

std::uint32_t LanguageOf(const IZObject* in_pObject)
{
    const std::uint32_t languageId = in_pObject ? ZObjectHelpers::GetLanguage(in_pObject) : 0;
    return languageId != 0 ? languageId : kLanguageIndependent;
}

void Collect(const Context& in_context, const Name& in_name, Mode in_mode, NameSet& io_names)
{
    io_names.clear();
    const Name probe = in_mode == Mode::Stem ? StringHelp::RemoveUnderscoreDigitAtTheEnd(in_name) : in_name;
    auto consider = [&](const IZObject* in_pCandidate)
    {
        if (in_pCandidate == in_context.pObject)
            return;
        const Name& name = in_pCandidate->GetName();
        if (SameName(in_mode == Mode::Stem ? StringHelp::RemoveUnderscoreDigitAtTheEnd(name) : name, probe))
            io_names.insert(name);
    };

    if (in_context.type == ZObjectType_BlendTrack)
    {
        // Blend tracks are owned by their container, not its children.
        if (IDataManager* pRepository = IDataManager::Get(); pRepository && in_context.pParent)
            pRepository->ForEachObjectOfType(ZObjectType_BlendTrack,
                                             [&](IZObject* in_pTrack)
                                             {
                                                 if (in_pTrack->GetOwner() == in_context.pParent)
                                                     consider(in_pTrack);
                                             });
        return;
    }
    const bool bPreset = IsPreset(in_context.pObject);
    if (IsTypeExclusive(in_context.type) || bPreset)
    {
        ForEachInNamespace(in_context.type,
                           [&](IZObject* in_pCandidate)
                           {
                               if (!in_context.pObject || IsPreset(in_pCandidate) == bPreset)
                                   consider(in_pCandidate);
                           });
    }
    if (NeedToValidateSibling(in_context.pParent))
        ForEachSibling(in_context.pParent, in_context.languageId, consider);
}

NameValidationResult Validate(const Context& in_context, const Name& in_name, NameSet& io_names, bool in_bFill,
                              Mode in_mode)
{
    const NameValidationResult result = ValidateAlone(in_context.type, in_name);
    if (result != Valid)
        return result;
    if (io_names.empty() && in_bFill)
        Collect(in_context, in_name, in_mode, io_names);
    return io_names.count(in_name) != 0 ? NameConflict : Valid;
}

// Cuts the excess from just before the last underscore so the numbered suffix stays; where no
// underscore leaves room for that, from the end. False when the name is not too long.
bool Shorten(Name& io_name, std::size_t in_max)
{
    if (io_name.size() <= in_max)
        return false;
    const std::size_t excess = io_name.size() - in_max;
    const std::size_t underscore = io_name.rfind(L'_');
    if (underscore != Name::npos && underscore > 0)
    {
        const std::size_t start = underscore > excess ? underscore - excess : 0;
        io_name.erase(start, underscore - start);
    }
    else
    {
        io_name.resize(in_max);
    }
    return true;
}

// Replaces what the type's regime refuses; whether the name changed.
bool RepairCharacters(ZObjectType in_type, Name& io_name)
{
    const Name before = io_name;
    if (IsIdentifierType(in_type))
    {
        for (std::size_t i = 0; i < io_name.size(); ++i)
            if (!IsIdentifierCharacter(in_type, io_name[i], i == 0))
                io_name[i] = L'_';
        return io_name != before;
    }
    if (NamesFileOrFolder(in_type))
    {
        za::Path path(io_name);
        if (!path.IsLegal())
            io_name = path.MakeLegal().GetStem();
    }
    for (wchar_t& ch : io_name)
        if (IsForbidden(ch))
            ch = L'_';
    return io_name != before;
}

Name Numbered(const Name& in_name, std::uint32_t in_counter)
{
    Name number;
    StringHelp::UIntToString(in_counter, number, true);
    return StringHelp::RemoveUnderscoreDigitAtTheEnd(in_name) + L"_" + number;
}
} // namespace

bool HasValidCharacters(ZObjectType in_type, const CStdStr<wchar_t>& in_name)
{
    if (IsIdentifierType(in_type))
    {
        for (std::size_t i = 0; i < in_name.size(); ++i)
            if (!IsIdentifierCharacter(in_type, in_name[i], i == 0))
                return false;
        return true;
    }
    if (NamesFileOrFolder(in_type) && !za::Path(in_name).IsLegal())
        return false;
    return in_name.find_first_of(kForbiddenCharacters) == Name::npos;
}

bool IsReservedName(ZObjectType in_type, const CStdStr<wchar_t>& in_name)
{
    switch (in_type)
    {
    case ZObjectType_Switch:
    case ZObjectType_Effect:
    case ZObjectType_AudioDevice:
        return SameName(in_name, L"None");
    case ZObjectType_SoundBank:
        return SameName(in_name, FileSystemNames::k_szInitBankName);
    default:
        return false;
    }
}

bool IsIdentifierType(ZObjectType in_type)
{
    switch (in_type)
    {
    case ZObjectType_Event:
    case ZObjectType_SwitchGroup:
    case ZObjectType_Switch:
    case ZObjectType_StateGroup:
    case ZObjectType_State:
    case ZObjectType_Effect:
    case ZObjectType_SoundBank:
    case ZObjectType_AuxBus:
    case ZObjectType_GameParameter:
    case ZObjectType_Trigger:
    case ZObjectType_DialogueEvent:
    case ZObjectType_ExternalSource:
    case ZObjectType_MidiParameter:
    case ZObjectType_Platform:
    case ZObjectType_AudioDevice:
    case ZObjectType_AcousticTexture:
        return true;
    default:
        return false;
    }
}

bool IsTypeExclusive(ZObjectType in_type)
{
    switch (in_type)
    {
    case ZObjectType_Event:
    case ZObjectType_SwitchGroup:
    case ZObjectType_StateGroup:
    case ZObjectType_Effect:
    case ZObjectType_SoundBank:
    case ZObjectType_Bus:
    case ZObjectType_AuxBus:
    case ZObjectType_GameParameter:
    case ZObjectType_Trigger:
    case ZObjectType_Attenuation:
    case ZObjectType_DialogueEvent:
    case ZObjectType_Conversion:
    case ZObjectType_ModulatorLfo:
    case ZObjectType_ModulatorEnvelope:
    case ZObjectType_Platform:
    case ZObjectType_AudioDevice:
    case ZObjectType_AcousticTexture:
    case ZObjectType_Language:
    case ZObjectType_ModulatorTime:
        return true;
    default:
        return false;
    }
}

bool NeedToValidateSibling(ZObjectType in_type)
{
    switch (in_type)
    {
    case ZObjectType_WorkUnit:
    case ZObjectType_Folder:
    case ZObjectType_ActorMixer:
    case ZObjectType_RandomSequenceContainer:
    case ZObjectType_SwitchContainer:
    case ZObjectType_BlendContainer:
    case ZObjectType_Sound:
    case ZObjectType_SwitchGroup:
    case ZObjectType_StateGroup:
    case ZObjectType_Bus:
    case ZObjectType_AuxBus:
    case ZObjectType_PlaybenchSession:
    case ZObjectType_Position:
    case ZObjectType_MusicSwitchContainer:
    case ZObjectType_MusicPlaylistContainer:
    case ZObjectType_MusicSegment:
    case ZObjectType_MusicTrack:
    case ZObjectType_Trigger:
    case ZObjectType_Attenuation:
    case ZObjectType_MixingSession:
    case ZObjectType_Conversion:
    case ZObjectType_ControlSurfaceSession:
    case ZObjectType_ControlSurfaceBinding:
        return true;
    default:
        return false;
    }
}

bool NeedToValidateSibling(const IZObject* in_pParent)
{
    if (!in_pParent)
        return false;
    if (in_pParent->GetType() == ZObjectType_ControlSurfaceBindingGroup)
    {
        std::int32_t groupType = 0;
        return ZObjectHelpers::GetINT32(in_pParent, PropNames::GroupType, groupType) &&
               groupType == kSiblingNamedBindingGroup;
    }
    return NeedToValidateSibling(in_pParent->GetType());
}

std::uint32_t GetMaxNameLength(ZObjectType in_type)
{
    switch (in_type)
    {
    case ZObjectType_Platform:
    case ZObjectType_Language:
        return 64;
    case ZObjectType_SoundBank:
        return 252;
    default:
        return 260;
    }
}

const IZObject* GetValidationParent(const IZObject* in_pObject)
{
    if (!in_pObject)
        return nullptr;
    return in_pObject->GetType() == ZObjectType_BlendTrack ? in_pObject->GetOwner() : in_pObject->GetParent();
}

NameValidationResult ValidateObjectName(const IZObject* in_pObject, const CStdStr<wchar_t>& in_name)
{
    if (!in_pObject)
        return NoObject;
    if (in_pObject->GetType() == ZObjectType_Effect && !in_pObject->IsReferenceable())
        return Valid;
    const Context context{in_pObject->GetType(), GetValidationParent(in_pObject), in_pObject, LanguageOf(in_pObject)};
    NameSet names;
    return Validate(context, in_name, names, true, Mode::Exact);
}

NameValidationResult ValidateObjectName(ZObjectType in_type, const CStdStr<wchar_t>& in_name,
                                        const IZObject* in_pParent, const IZObject* in_pObject, bool in_bCheckOthers)
{
    const Context context{in_type, in_pParent, in_pObject, LanguageOf(in_pObject)};
    NameSet names;
    return Validate(context, in_name, names, in_bCheckOthers, Mode::Exact);
}

NameValidationResult ValidateObjectName(ZObjectType in_type, const CStdStr<wchar_t>& in_name, const NameSet& in_names)
{
    const NameValidationResult result = ValidateAlone(in_type, in_name);
    if (result != Valid)
        return result;
    return in_names.count(in_name) != 0 ? NameConflict : Valid;
}

bool MakeObjectNameValid(ZObjectType in_type, CStdStr<wchar_t>& io_name, const IZObject* in_pParent,
                         const IZObject* in_pObject, std::uint32_t in_languageId)
{
    const Context context{in_type, in_pParent, in_pObject, in_languageId != 0 ? in_languageId : kLanguageIndependent};
    NameSet names;
    Name name = io_name;
    NameValidationResult result = Validate(context, name, names, true, Mode::Stem);
    if (result == EmptyName || result == Valid)
        return false;
    std::uint32_t counter = 1;
    // Every turn shortens the name, changes its characters or takes the next number, so the
    // loop ends; a repair that empties the name gives up.
    while (result != Valid)
    {
        bool bNumber = result == NameConflict || result == ReservedName;
        if (result == EmptyName)
            return false;
        if (result == NameTooLong || result == InvalidCharacters)
        {
            if (Shorten(name, GetMaxNameLength(in_type)) || RepairCharacters(in_type, name))
                names.clear();
            else
                bNumber = true; // characters no replacement fixes (a device name such as "CON")
        }
        if (bNumber)
            name = Numbered(name, counter++);
        result = Validate(context, name, names, true, Mode::Stem);
    }
    io_name = name;
    return true;
}

CStdStr<wchar_t> MakeNameUnique(ZObjectType in_type, const CStdStr<wchar_t>& in_name, const NameSet& in_names)
{
    Name name = in_name;
    RepairCharacters(in_type, name);
    const Name base = name;
    for (std::uint32_t counter = 1; in_names.count(name) != 0; ++counter)
        name = Numbered(base, counter);
    return name;
}

void GiveValidName(IZObject* in_pObject, bool in_bRecursive, bool in_bLog)
{
    if (!in_pObject)
        return;
    if (in_pObject->GetType() != ZObjectType_Effect || in_pObject->IsReferenceable())
    {
        const Name former = in_pObject->GetName();
        Name name = former;
        if (MakeObjectNameValid(in_pObject->GetType(), name, GetValidationParent(in_pObject), in_pObject,
                                LanguageOf(in_pObject)))
        {
            in_pObject->SetName(name);
            if (in_bLog)
                ObjectLoadLog::LogNameConflict(in_pObject, former);
        }
    }
    if (!in_bRecursive)
        return;
    std::vector<CSmartPtr<IZObject>> children;
    in_pObject->GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
        GiveValidName(child.Get(), true, in_bLog);
}

CStdStr<wchar_t> GetANewEventName(const IZObject* in_pEventAction)
{
    Name name;
    // The stored "ActionType" encodes type and scope; "Scope" is the action's reach.
    if (const auto* pAction = dynamic_cast<const IZEventAction*>(in_pEventAction))
        name = ZObjectHelpers::ConvertActionTypeToString(pAction);
    // An action without a display text names its event as one without an action does.
    if (name.empty())
        name = ZObjectHelpers::GetObjectTypeName(ZObjectType_Event, false);
    MakeObjectNameValid(ZObjectType_Event, name, nullptr, nullptr, kLanguageIndependent);
    return name;
}

CStdStr<wchar_t> GetInvalidNameErrorMessage(NameValidationResult in_result, ZObjectType in_type,
                                            const CStdStr<wchar_t>& in_name)
{
    Name text;
    switch (in_result)
    {
    case EmptyName:
        return StringHelp::Localize(L"Object names in Zorrin cannot be empty. Please specify a different name.");
    case NameTooLong:
    {
        const Name format = StringHelp::Localize(
            L"Names for this type of object are limited to {0:d} characters. Please specify a different name.");
        std::wstring formatted;
        const std::uint32_t max = GetMaxNameLength(in_type);
        za::VFormatWide(format, za::MakeWideFormatArgs(max), formatted);
        return Name(formatted.c_str());
    }
    case InvalidCharacters:
        if (IsIdentifierType(in_type))
            return StringHelp::Localize(
                L"This object's name can contain only numbers, underscores ('_'), and unaccented Roman letters. It "
                L"cannot, however, begin with a number.\nPlease specify a different name.");
        text.Format(StringHelp::Localize(L"Object names cannot contain any of the following characters: "
                                         L"'%s'\nPlease specify a different name.")
                        .c_str(),
                    kForbiddenCharacters);
        return text;
    case NameConflict:
        text.Format(StringHelp::Localize(IsTypeExclusive(in_type)
                                             ? L"The project already contains an object named '%s'. Please specify a "
                                               L"different name."
                                             : L"The parent object already contains an object named '%s'. Please "
                                               L"specify a different name.")
                        .c_str(),
                    in_name.c_str());
        return text;
    case ReservedName:
        text.Format(StringHelp::Localize(L"This object cannot be named \"%s\". This name is reserved for internal use.")
                        .c_str(),
                    in_name.c_str());
        return text;
    case Valid:
    case NoObject:
    default:
        return text;
    }
}

bool DisplayInvalidNameErrorMessage(NameValidationResult in_result, ZObjectType in_type,
                                    const CStdStr<wchar_t>& in_name, bool in_bOkCancel)
{
    constexpr std::uint32_t kIconError = 0x10;
    constexpr std::uint32_t kOkCancel = 0x1;
    constexpr int kAnswerOk = 1;
    const Name text = GetInvalidNameErrorMessage(in_result, in_type, in_name);
    const Name caption = StringHelp::Localize(L"Error in Object Name");
    IUiHost* pHost = za::FindService<IUiHost>(ServiceId::UiHost);
    if (!pHost)
    {
        UiHostCalls::ShowMessage(text, caption);
        return false;
    }
    return pHost->MessageBoxEx(text, caption, kIconError | (in_bOkCancel ? kOkCancel : 0u), 0) == kAnswerOk;
}

bool AutoFixNameCharacters(ZObjectType in_type, CStdStr<wchar_t>& io_name)
{
    StringHelp::RemoveControlCharacters(io_name);
    if (!IsIdentifierType(in_type))
        return false;
    bool bReplaced = false;
    for (wchar_t& ch : io_name)
        if (ch == L' ')
        {
            ch = L'_';
            bReplaced = true;
        }
    return bReplaced;
}

CStdStr<wchar_t> ValidateNameLength(CStdStr<wchar_t> in_name)
{
    constexpr std::size_t kLongest = 260;
    if (in_name.size() > kLongest)
        in_name.resize(kLongest);
    return in_name;
}

void FillTypeExclusiveNames(ZObjectType in_type, const ObjectFilter& in_filter, NameSet& io_names)
{
    ForEachInNamespace(in_type,
                       [&](IZObject* in_pObject)
                       {
                           if (!in_filter || in_filter(in_pObject))
                               io_names.insert(in_pObject->GetName());
                       });
}

void FillSiblingNames(const IZObject* in_pParent, NameSet& io_names, std::uint32_t in_languageId)
{
    if (!in_pParent)
        return;
    ForEachSibling(in_pParent, in_languageId != 0 ? in_languageId : kLanguageIndependent,
                   [&](const IZObject* in_pChild) { io_names.insert(in_pChild->GetName()); });
}
} // namespace ObjectName

void ObjectNameRules::GiveValidName(IZObject* in_pObject, bool in_bRecursive, bool in_bLog) const
{
    ObjectName::GiveValidName(in_pObject, in_bRecursive, in_bLog);
}

ObjectName::NameValidationResult ObjectNameRules::ValidateObjectName(const IZObject* in_pObject,
                                                                     const CStdStr<wchar_t>& in_name) const
{
    return ObjectName::ValidateObjectName(in_pObject, in_name);
}

bool ObjectNameRules::AutoFixNameCharacters(ZObjectType in_type, CStdStr<wchar_t>& io_name) const
{
    return ObjectName::AutoFixNameCharacters(in_type, io_name);
}

bool ObjectNameRules::DisplayInvalidNameErrorMessage(ObjectName::NameValidationResult in_result, ZObjectType in_type,
                                                     const CStdStr<wchar_t>& in_name, bool in_bOkCancel) const
{
    return ObjectName::DisplayInvalidNameErrorMessage(in_result, in_type, in_name, in_bOkCancel);
}

ObjectNameRules& ObjectNameRules::Instance()
{
    static ObjectNameRules s_rules;
    return s_rules;
}
