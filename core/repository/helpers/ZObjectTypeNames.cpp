#include "core/repository/helpers/ZObjectTypeNames.h"

#include <array>
#include <iterator>
#include <map>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objects/gamesyncs/IZEventAction.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/services/constants/PropNames.h"

namespace
{
struct TypeNames
{
    std::int32_t type;
    const wchar_t* singular;
    const wchar_t* plural;
};

// Every type has a row, the obsolete ones with empty texts.
constexpr TypeNames kTypeNames[] = {
    {0, L"Object", L"Objects"},
    {1, L"Project", L"Projects"},
    {2, L"Work Unit", L"Work Units"},
    {3, L"Virtual Folder", L"Virtual Folders"},
    {4, L"Actor-Mixer", L"Actor Mixers"},
    {5, L"Container", L"Containers"},
    {6, L"Switch Container", L"Containers"},
    {7, L"Blend Container", L"Blend Containers"},
    {8, L"Audio Source", L"Audio Sources"},
    {9, L"Sound", L"Sounds"},
    {10, L"Event", L"Events"},
    {11, L"Event Action", L"Event Actions"},
    {12, L"Switch Group", L"Switch Groups"},
    {13, L"Switch", L"Switches"},
    {14, L"State Group", L"State Groups"},
    {15, L"State", L"States"},
    {16, L"Source plug-in", L"Source plug-ins"},
    {17, L"Effect", L"Effects"},
    {18, L"SoundBank", L"SoundBanks"},
    {19, L"Audio Bus", L"Audio Busses"},
    {20, L"Auxiliary Bus", L"Auxiliary Busses"},
    {21, L"RTPC", L"RTPCs"},
    {22, L"Game Parameter", L"Game Parameters"},
    {23, L"Object Setting Association", L"Object Setting Associations"},
    {24, L"Playbench Session", L"Playbench Sessions"},
    {25, L"Modifier", L"Modifiers"},
    {26, L"Path", L"Paths"},
    {27, L"Position", L"Positions"},
    {28, L"Curve", L"Curves"},
    {29, L"Music Switch Container", L"Music Switch Containers"},
    {30, L"Music Playlist Container", L"Music Random-Sequence Containers"},
    {31, L"Music Segment", L"Music Segments"},
    {32, L"Music Track", L"Music Tracks"},
    {33, L"Music Playlist Item", L"Music Playlist Items"},
    {34, L"Blend Track", L"Blend Tracks"},
    {35, L"Blend Track Association", L"Blend Track Associations"},
    {36, L"Query", L"Queries"},
    {37, L"Criterion", L"Criteria"},
    {38, L"Music Transition", L"Music Transitions"},
    {39, L"Music Stinger", L"Music Stingers"},
    {40, L"Music Fade", L"Music Fades"},
    {41, L"Trigger", L"Triggers"},
    {42, L"Attenuation", L"Attenuations"},
    {43, L"Panner", L"Panners"},
    {44, L"Conversion plugin", L"Conversion plugins"},
    {45, L"Dialogue Event", L"Dialogue Events"},
    {46, L"", L""},
    {47, L"", L""},
    {48, L"", L""},
    {49, L"User Project Settings", L"User Project Settings"},
    {50, L"Plugin Object", L"Plugin Objects"},
    {51, L"Mixing Session", L"Mixing Sessions"},
    {52, L"Plugin Media Source", L"Plugin Media Sources"},
    {53, L"Conversion Settings", L"Conversion Settings"},
    {54, L"External Source", L"External Sources"},
    {55, L"External Source", L"External Sources"},
    {56, L"Music Track Sequence", L"Music Track Sequences"},
    {57, L"Music Cue", L"Music Cues"},
    {58, L"Music Clip", L"Music Clips"},
    {59, L"Music MIDI Clip", L"Music MIDI Clips"},
    {60, L"MIDI Parameter", L"MIDI Parameters"},
    {61, L"Modulator LFO", L"Modulators LFO"},
    {62, L"Modulator Envelope", L"Modulators Envelope"},
    {63, L"Control Surface Session", L"Control Surface Sessions"},
    {64, L"Control Surface Binding Group", L"Control Surface Binding Groups"},
    {65, L"Control Surface Binding", L"Control Surface Bindings"},
    {66, L"Platform", L"Platforms"},
    {67, L"User Preferences", L"User Preferences"},
    {68, L"Audio Device", L"Audio Devices"},
    {69, L"Acoustic Texture", L"Acoustic Textures"},
    {70, L"Multi-Object", L"Multi-Objects"},
    {71, L"Language", L"Languages"},
    {72, L"Event Action Exception", L"Event Action Exceptions"},
    {73, L"Modulator Time", L"Modulators Time"},
    {74, L"Music Event Cue", L"Music Event Cues"},
    {75, L"Custom State", L"Custom States"},
    {76, L"Midi Audio Source", L"Midi Audio Sources"},
};

constexpr const wchar_t* kActionNames[] = {
    L"Play",
    L"Stop",
    L"Mute",
    L"UnMute",
    L"Pause",
    L"Resume",
    L"Set Bus Volume",
    L"Set Voice Volume",
    L"Set Voice Pitch",
    L"Reset Bus Volume",
    L"Reset Voice Volume",
    L"Reset Voice Pitch",
    L"Enable State",
    L"Disable State",
    L"Set State",
    L"Set Switch",
    L"Enable Bypass",
    L"Disable Bypass",
    L"Set Voice Low-pass Filter",
    L"Reset Voice Low-pass Filter",
    L"Set Voice High-pass Filter",
    L"Reset Voice High-pass Filter",
    L"Reset Bypass Effect",
    L"Break",
    L"Trigger",
    L"Seek",
    L"Set Game Parameter",
    L"Reset Game Parameter",
    L"Release Envelope",
    L"Post Event",
    L"Reset Playlist",
};

using TypeTable = std::map<std::int32_t, CStdStr<wchar_t>>;

// Built once, already localised; a later change of language is not reflected.
const TypeTable& TypeTableOf(bool in_bPlural)
{
    static const std::array<TypeTable, 2> s_tables = [] {
        TypeTable singular, plural;
        for (const TypeNames& row : kTypeNames)
        {
            singular.emplace(row.type, StringHelp::Localize(row.singular));
            plural.emplace(row.type, StringHelp::Localize(row.plural));
        }
        return std::array<TypeTable, 2>{std::move(singular), std::move(plural)};
    }();
    return s_tables[in_bPlural ? 1 : 0];
}

using InnerTable = std::map<ROString, CStdStr<wchar_t>, ROStringLess>;

const InnerTable& InnerTableOf(bool in_bPlural)
{
    static const std::array<InnerTable, 2> s_tables = [] {
        InnerTable singular, plural;
        singular.emplace(ROString("BatchRenameSettings"), StringHelp::Localize(L"Batch Rename Settings"));
        plural.emplace(ROString("BatchRenameSettings"), StringHelp::Localize(L"Batch Rename Settings"));
        singular.emplace(ROString("Marker"), StringHelp::Localize(L"Marker"));
        plural.emplace(ROString("Marker"), StringHelp::Localize(L"Markers"));
        return std::array<InnerTable, 2>{std::move(singular), std::move(plural)};
    }();
    return s_tables[in_bPlural ? 1 : 0];
}

ZObjectType TypeOf(const IZObject* in_pObject)
{
    return in_pObject ? in_pObject->GetType() : ZObjectType_None;
}
} // namespace

namespace ZObjectHelpers
{
bool GetObjectTypeName(ZObjectType in_type, bool in_bPlural, CStdStr<wchar_t>& out_name)
{
    const TypeTable& table = TypeTableOf(in_bPlural);
    auto it = table.find(in_type);
    if (it != table.end())
    {
        out_name = it->second;
        return true;
    }
    out_name = table.at(ZObjectType_None);
    return false;
}

CStdStr<wchar_t> GetObjectTypeName(ZObjectType in_type, bool in_bPlural)
{
    CStdStr<wchar_t> name;
    GetObjectTypeName(in_type, in_bPlural, name);
    return name;
}

void GetObjectTypeName(const IZObject* in_pObject, CStdStr<wchar_t>& out_name)
{
    if (!in_pObject)
        return;
    switch (in_pObject->GetType())
    {
    case ZObjectType_WorkUnit:
        if (const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject); pWorkUnit && pWorkUnit->IsPhysicalFolder())
        {
            out_name = StringHelp::Localize(L"Physical Folder");
            return;
        }
        break;
    case ZObjectType_RandomSequenceContainer:
    {
        // Sequence mode is the value 0 on the current platform.
        std::int32_t mode = 1;
        GetINT32(in_pObject, PropNames::RandomOrSequence, mode);
        out_name = StringHelp::Localize(mode == 0 ? L"Sequence Container" : L"Random Container");
        return;
    }
    case ZObjectType_Sound:
    {
        bool bVoice = false;
        GetBool(in_pObject, PropNames::IsVoice, bVoice);
        out_name = StringHelp::Localize(bVoice ? L"Sound Voice" : L"Sound SFX");
        return;
    }
    default:
        break;
    }
    GetObjectTypeName(in_pObject->GetType(), false, out_name);
}

CStdStr<wchar_t> GetObjectTypeName(const IZObject* in_pObject)
{
    CStdStr<wchar_t> name;
    GetObjectTypeName(in_pObject, name);
    return name;
}

bool GetObjectsTypeName(const std::vector<IZObject*>& in_objects, CStdStr<wchar_t>& out_name)
{
    if (in_objects.empty())
        return false;
    ZObjectType type = TypeOf(in_objects.front());
    for (const IZObject* pObject : in_objects)
    {
        if (TypeOf(pObject) != type)
        {
            type = ZObjectType_None;
            break;
        }
    }
    GetObjectTypeName(type, in_objects.size() > 1, out_name);
    return true;
}

bool IsAllObjectOfType(const std::vector<IZObject*>& in_objects, ZObjectType in_type)
{
    if (in_objects.empty())
        return false;
    for (const IZObject* pObject : in_objects)
    {
        if (!pObject || pObject->GetType() != in_type)
            return false;
    }
    return true;
}

CStdStr<wchar_t> GetInnerObjectTypeName(const ROString& in_innerType, bool in_bPlural)
{
    const InnerTable& table = InnerTableOf(in_bPlural);
    auto it = table.find(in_innerType);
    return it != table.end() ? it->second : CStdStr<wchar_t>();
}

CStdStr<wchar_t> ConvertActionTypeToString(std::int32_t in_actionType, std::int32_t in_scope)
{
    constexpr std::int32_t kActionCount = static_cast<std::int32_t>(std::size(kActionNames));
    CStdStr<wchar_t> text;
    if (in_actionType >= 1 && in_actionType <= kActionCount)
        text = StringHelp::Localize(kActionNames[in_actionType - 1]);
    constexpr std::int32_t kSetState = 15, kSetSwitch = 16;
    if (in_actionType != kSetState && in_actionType != kSetSwitch)
    {
        if (in_scope == 2)
            text += L" " + StringHelp::Localize(L"All");
        else if (in_scope == 3)
            text += L" " + StringHelp::Localize(L"All Except");
    }
    return text;
}

CStdStr<wchar_t> ConvertActionTypeToString(const IZEventAction* in_pAction)
{
    if (!in_pAction)
        return {};
    return ConvertActionTypeToString(in_pAction->GetActionType(), in_pAction->GetActionScope());
}

bool GetDefaultActionIsGlobalValue(std::int32_t in_actionType, ZObjectType in_targetType, bool in_bDefault)
{
    if (in_actionType == 13 || in_actionType == 14 || in_actionType == 15 || in_targetType == ZObjectType_Bus ||
        in_targetType == ZObjectType_AuxBus)
        return true;
    if (in_actionType == 1 || in_actionType == 30)
        return false;
    return in_bDefault;
}
} // namespace ZObjectHelpers
