#include "core/objects/containers/ZRndSeqContainer.h"

#include <algorithm>
#include <cmath>

#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/containers/RndSeqDuration.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/CopiedChildren.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/SeqContainersPlaylistUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
// The class of "RandomSequenceContainer" in the object definitions.
const std::uint32_t kRndSeqContainerClassId = 0x090010u;

constexpr float kInfiniteDuration = 3.4028235e38f;
constexpr std::uint32_t kSequenceWeight = 50000u;

// The value of the key converted to the type; false when it cannot be read or converted.
bool ReadRndSeqValue(const IZObject& in_object, const GUID& in_platform, const ROString& in_name,
                     za::VariantType in_type, za::Variant& out_value)
{
    return in_object.GetValue(PropertyDescriptor(in_platform, in_name), out_value) &&
           za::VariantChangeType(out_value, in_type);
}

std::int32_t ReadRndSeqInt(const IZObject& in_object, const GUID& in_platform, const ROString& in_name,
                           std::int32_t in_default = 0)
{
    za::Variant value;
    return ReadRndSeqValue(in_object, in_platform, in_name, za::VT_I4, value) ? value.m_value.i4 : in_default;
}

bool ReadRndSeqBool(const IZObject& in_object, const GUID& in_platform, const ROString& in_name)
{
    return ReadRndSeqInt(in_object, in_platform, in_name) != 0;
}

// A count plus a randomizer offset, never below none.
std::uint32_t OffsetCount(std::int32_t in_count, float in_offset)
{
    const std::int64_t count = static_cast<std::int64_t>(in_count) + static_cast<std::int64_t>(std::trunc(in_offset));
    return count < 0 ? 0u : static_cast<std::uint32_t>(count);
}

const std::vector<ROString>& PlaySettingNames()
{
    static const std::vector<ROString> s_names = {
        PropNames::RandomOrSequence,
        PropNames::NormalOrShuffle,
        PropNames::RandomAvoidRepeating,
        PropNames::RandomAvoidRepeatingCount,
        PropNames::RestartBeginningOrBackward,
        PropNames::PlayMechanismStepOrContinuous,
        PropNames::PlayMechanismResetPlaylistEachPlay,
        PropNames::PlayMechanismLoop,
        PropNames::PlayMechanismSpecialTransitions,
        PropNames::PlayMechanismInfiniteOrNumberOfLoops,
        PropNames::PlayMechanismLoopCount,
        PropNames::PlayMechanismSpecialTransitionsType,
        PropNames::PlayMechanismSpecialTransitionsValue,
        PropNames::GlobalOrPerObject,
    };
    return s_names;
}
} // namespace

std::uint32_t IZRndSeqContainer::TransitionTypeToDvTransitionMode(std::int16_t in_type)
{
    switch (in_type)
    {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 5;
    case 4:
        return 2;
    default:
        return 0;
    }
}

ZRndSeqContainer::ZRndSeqContainer(std::uint32_t in_creationFlags) : Base(&kRndSeqContainerClassId, in_creationFlags)
{
}

bool ZRndSeqContainer::IsRandom() const
{
    std::int32_t mode = 0;
    if (!ZObjectHelpers::GetINT32(this, PropNames::RandomOrSequence, mode))
        return false;
    return static_cast<std::int16_t>(mode & 0xFFFF) == 1;
}

bool ZRndSeqContainer::IsChild(const IZObject* in_pObject) const
{
    const std::vector<IZObject*>& children = GetChildList();
    return in_pObject && std::find(children.begin(), children.end(), in_pObject) != children.end();
}

void ZRndSeqContainer::RecordPlaylistUndo()
{
    if (!IsUndoEnabled())
        return;
    std::vector<GUID> previous;
    GetPlaylistIDs(previous);
    MixinUndo::Record(new SeqContainersPlaylistUndo<IZRndSeqContainer>(this, previous));
}

void ZRndSeqContainer::FirePlaylistChanged()
{
    ZObjNotify::FireObjectNotification(ZObjNotify::rosPlaylistChanged, this);
}

void ZRndSeqContainer::AddPlaylistItem(const GUID& in_child, const CStdStr<wchar_t>& in_entryName)
{
    std::vector<GUID> children;
    GetChildGuids(children);
    if (std::find(children.begin(), children.end(), in_child) == children.end())
    {
        if ((GetStateFlags() & IPropertySet::State_Loading) != 0)
            LoadLogEntries::Add("SeqContainerPlaylistChildMissing",
                                {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                                 LoadLogEntries::Text(in_entryName)});
        return;
    }
    IZObject* pChild = nullptr;
    for (IZObject* pCandidate : GetChildList())
        if (pCandidate->GetGuid() == in_child)
            pChild = pCandidate;
    if (!pChild)
        return;
    const CSmartPtr<IZObject> hold(this);
    RecordPlaylistUndo();
    m_playlist.push_back(pChild);
    MarkModified();
    FirePlaylistChanged();
}

void ZRndSeqContainer::GetPlaylistIDs(std::vector<GUID>& io_ids) const
{
    for (const IZObject* pEntry : m_playlist)
        io_ids.push_back(pEntry->GetGuid());
}

void ZRndSeqContainer::GetPlaylist(std::vector<CSmartPtr<IZObject>>& io_entries) const
{
    io_entries.insert(io_entries.end(), m_playlist.begin(), m_playlist.end());
}

bool ZRndSeqContainer::SetPlaylistIDs(const std::vector<GUID>& in_ids)
{
    std::vector<CSmartPtr<IZObject>> found;
    if (IDataManager* pRepository = IDataManager::Get())
    {
        for (const GUID& id : in_ids)
        {
            CSmartPtr<IZObject> object;
            object.Attach(pRepository->GetObject(id));
            if (object)
                found.push_back(object);
        }
    }
    std::vector<IZObject*> objects;
    for (const CSmartPtr<IZObject>& object : found)
        objects.push_back(object.Get());
    return SetPlaylist(objects);
}

bool ZRndSeqContainer::SetPlaylist(const std::vector<IZObject*>& in_entries)
{
    const CSmartPtr<IZObject> hold(this);
    RecordPlaylistUndo();
    m_playlist.clear();
    MarkModified();
    // Only children may play: anything else would outlive its place in the playlist.
    for (IZObject* pEntry : in_entries)
        if (IsChild(pEntry))
            m_playlist.push_back(pEntry);
    MarkModified();
    FirePlaylistChanged();
    return true;
}

void ZRndSeqContainer::GetEnginePlaylist(std::vector<EnginePlaylistEntry>& out_entries, const GUID& in_platform,
                                         bool)
{
    out_entries.clear();
    if (IsRandom())
    {
        const std::vector<CSmartPtr<IZObject>> children(GetChildList().begin(), GetChildList().end());
        out_entries.reserve(children.size());
        for (const CSmartPtr<IZObject>& child : children)
        {
            if (!child->IsIncluded(in_platform, true))
                continue;
            za::Variant weight;
            const double value = ReadRndSeqValue(*child, in_platform, PropNames::Weight, za::VT_R8, weight)
                                     ? weight.m_value.r8
                                     : 0.0;
            out_entries.push_back({ZObjectHelpers::GetOrGenerateShortID(child.Get()),
                                   static_cast<std::uint32_t>(static_cast<std::int64_t>(value * 1000.0))});
        }
        return;
    }
    const std::vector<CSmartPtr<IZObject>> entries(m_playlist.begin(), m_playlist.end());
    out_entries.reserve(entries.size());
    for (const CSmartPtr<IZObject>& entry : entries)
        if (entry->IsIncluded(in_platform, true))
            out_entries.push_back({ZObjectHelpers::GetOrGenerateShortID(entry.Get()), kSequenceWeight});
}

bool ZRndSeqContainer::IsChildInUse(const GUID& in_child) const
{
    if (IsRandom())
        return true;
    return std::any_of(m_playlist.begin(), m_playlist.end(),
                       [&](const IZObject* in_pEntry) { return in_pEntry->GetGuid() == in_child; });
}

bool ZRndSeqContainer::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bResult = Base::SetValue(in_desc, in_value);
    if (bResult && in_desc.name == PropNames::RandomOrSequence)
        ZObjNotify::FireObjectNotification(ZObjNotify::rosObjectSubTypeChanged, this);
    return bResult;
}

bool ZRndSeqContainer::AddChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithFirstEventName());
    return Base::AddChild(in_pChild);
}

bool ZRndSeqContainer::RemoveChild(IZObject* in_pChild)
{
    const CSmartPtr<IZObject> hold(this);
    MixinUndo::ScopedGroup group(IsUndoEnabled(), new ComplexUndoWithLastEventName());
    std::vector<IZObject*> remaining;
    std::copy_if(m_playlist.begin(), m_playlist.end(), std::back_inserter(remaining),
                 [&](const IZObject* in_pEntry) { return in_pEntry != in_pChild; });
    if (remaining.size() < m_playlist.size())
        SetPlaylist(remaining);
    return Base::RemoveChild(in_pChild);
}

bool ZRndSeqContainer::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    AutoZObjectDeleteComplexUndo outer(this);
    SetPlaylist({});
    AutoZObjectDeleteComplexUndo inner(this);
    return Base::Delete();
}

bool ZRndSeqContainer::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZRndSeqContainer*>(in_pTarget);
    if (!pTarget)
        return false;
    // The chain copies positioning, then the object, then the game-parameter controls,
    // modifiers and states, each once.
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    if (!in_bWithChildren)
        return true;
    const CopiedChildren children(*this, *pTarget);
    std::vector<GUID> entries;
    GetPlaylistIDs(entries);
    // An entry whose child has no copy names nothing and is dropped.
    for (const GUID& entry : entries)
        pTarget->AddPlaylistItem(children.CopyOf(entry), CStdStr<wchar_t>());
    return true;
}

bool ZRndSeqContainer::CopyPropertiesTo(IZObject* in_pTarget)
{
    if (!Base::CopyPropertiesTo(in_pTarget))
        return false;
    for (const ROString& name : PlaySettingNames())
        if (!in_pTarget || !CopyValueTo(name, in_pTarget))
            return false;
    return true;
}

void ZRndSeqContainer::GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind,
                                   float& out_min, float& out_max)
{
    if (ReadRndSeqInt(*this, in_platform, PropNames::PlayMechanismStepOrContinuous) != 0)
    {
        Base::GetDuration(in_platform, in_mode, out_kind, out_min, out_max);
        return;
    }
    const auto infinite = [&] {
        out_kind = 2;
        out_min = kInfiniteDuration;
        out_max = kInfiniteDuration;
    };
    RndSeqDuration::Items items;
    if (ReadRndSeqBool(*this, GUID{}, PropNames::PlayMechanismLoop))
    {
        if (ReadRndSeqInt(*this, in_platform, PropNames::PlayMechanismInfiniteOrNumberOfLoops) == 1)
            return infinite();
        const PropertyDescriptor countKey(in_platform, PropNames::PlayMechanismLoopCount);
        const std::int32_t count = std::clamp(ReadRndSeqInt(*this, in_platform, countKey.name), 0, 32767);
        float lower = 0.0f;
        float upper = 0.0f;
        ZObjectHelpers::GetClampedModifier(this, countKey, static_cast<float>(count), lower, upper);
        items.loopsMin = OffsetCount(count, lower);
        items.loopsMax = OffsetCount(count, upper);
    }

    items.bRandom = IsRandom();
    std::vector<CSmartPtr<IZObject>> candidates;
    if (items.bRandom)
        GetChildren(candidates);
    else
        GetPlaylist(candidates);
    for (const CSmartPtr<IZObject>& item : candidates)
    {
        if (!item->IsIncluded(in_platform, false))
            continue;
        float itemMin = 0.0f;
        float itemMax = 0.0f;
        item->GetDuration(in_platform, in_mode, out_kind, itemMin, itemMax);
        if (out_kind == 2)
            return infinite();
        items.minimums.push_back(itemMin);
        items.maximums.push_back(itemMax);
    }
    if (out_kind == 2)
        return infinite();

    if (ReadRndSeqBool(*this, in_platform, PropNames::PlayMechanismSpecialTransitions))
    {
        za::Variant value;
        const PropertyDescriptor valueKey(in_platform, PropNames::PlayMechanismSpecialTransitionsValue);
        if (ReadRndSeqValue(*this, in_platform, valueKey.name, za::VT_R8, value))
        {
            const float transition = static_cast<float>(value.m_value.r8);
            float lower = 0.0f;
            float upper = 0.0f;
            ZObjectHelpers::GetClampedModifier(this, valueKey, transition, lower, upper);
            items.transitionMin = transition + lower;
            items.transitionMax = transition + upper;
        }
        za::Variant type;
        if (ReadRndSeqValue(*this, in_platform, PropNames::PlayMechanismSpecialTransitionsType, za::VT_I2, type))
            items.transition = RndSeqDuration::TransitionOfEngineMode(TransitionTypeToDvTransitionMode(type.m_value.i2));
    }
    RndSeqDuration::Combine(items, out_min, out_max);
    ZObjectHelpers::AddInitialDelayToDuration(this, in_platform, out_min, out_max);
}
