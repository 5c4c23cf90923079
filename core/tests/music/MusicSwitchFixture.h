#pragma once
// The fixture of the music switch container tests: the music fixture with a switch group
// (Surface: Wood, Stone), a state group (Mood: Calm, Angry), a third switch group (Hero: Tall),
// the entries' settings declared, a new container "Score" and the "DialogueEvent" notifications
// recorded as "<name> <index> <second>" or "<name> entry|null".
#include <map>
#include <string>
#include <vector>

#include "MusicFixture.h"
#include "core/editing/multiswitch/MultiSwitchEntry.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objects/music/ZMusicSwitchContainer.h"

namespace musictest
{
class MusicSwitchFixture : public MusicFixture
{
protected:
    using Path = IMultiSwitchAware::Path;

    MusicSwitchFixture()
    {
        m_classes.Declare(MultiSwitchEntry::kClassId,
                          R"(<Property Name="Probability" Type="Real64"><DefaultValue>100</DefaultValue></Property>)");
        m_classes.Declare(MultiSwitchEntry::kClassId,
                          R"(<Property Name="Weight" Type="Real64"><DefaultValue>50</DefaultValue></Property>)");
        m_pNotify->Register(DialogueEventNotify::rosDialogueEvent, NotifyHandler(this, &MusicSwitchFixture::OnSwitchTopic));
        m_surface = Create(ZObjectType_SwitchGroup, L"Surface");
        m_wood = SwitchValue(m_surface.Get(), L"Wood");
        m_stone = SwitchValue(m_surface.Get(), L"Stone");
        m_mood = Create(ZObjectType_StateGroup, L"Mood");
        m_calm = SwitchValue(m_mood.Get(), L"Calm");
        m_angry = SwitchValue(m_mood.Get(), L"Angry");
        m_hero = Create(ZObjectType_SwitchGroup, L"Hero");
        m_tall = SwitchValue(m_hero.Get(), L"Tall");
        m_score = Container(L"Score");
    }
    ~MusicSwitchFixture() override
    {
        m_pNotify->Unregister(DialogueEventNotify::rosDialogueEvent,
                              NotifyHandler(this, &MusicSwitchFixture::OnSwitchTopic));
        m_score = nullptr;
    }

    CSmartPtr<IZObject> SwitchValue(IZObject* in_pGroup, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> value = Create(
            in_pGroup->GetType() == ZObjectType_StateGroup ? ZObjectType_State : ZObjectType_Switch, in_pszName);
        in_pGroup->AddChild(value.Get());
        return value;
    }
    CSmartPtr<ZMusicSwitchContainer> Container(const wchar_t* in_pszName)
    {
        const CSmartPtr<IZObject> object = Music(ZObjectType_MusicSwitchContainer, in_pszName);
        return CSmartPtr<ZMusicSwitchContainer>(dynamic_cast<ZMusicSwitchContainer*>(object.Get()));
    }
    // A folder of the interactive-music hierarchy, which takes music nodes.
    CSmartPtr<IZObject> MusicFolder(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, in_pszName);
        if (auto* pFolder = dynamic_cast<IZVirtualFolder*>(folder.Get()))
            pFolder->SetCategory(ZObjectCategories::InteractiveMusicHierarchy);
        return folder;
    }
    bool AddGroup(IZObject* in_pGroup, std::uint16_t in_position = 0xFFFF, ZMusicSwitchContainer* in_pOwner = nullptr)
    {
        return (in_pOwner ? in_pOwner : m_score.Get())
            ->AddArgument(in_pGroup->GetGuid(), in_pGroup->GetName(), in_position);
    }
    CSmartPtr<IMultiSwitchEntry> SwitchEntry(std::initializer_list<IZObject*> in_values,
                                             ZMusicSwitchContainer* in_pOwner = nullptr)
    {
        Path path;
        for (IZObject* pValue : in_values)
            path.push_back(pValue->GetGuid());
        CSmartPtr<IMultiSwitchEntry> entry;
        (in_pOwner ? in_pOwner : m_score.Get())->CreateEntry(entry, path);
        return entry;
    }
    std::string NameOfGuid(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object ? ktest::Utf8(object->GetName()) : "?";
    }
    // "Wood.Mood" per entry in list order, with the names of the path's objects.
    std::vector<std::string> EntryPaths(ZMusicSwitchContainer* in_pOwner = nullptr)
    {
        std::vector<std::string> paths;
        for (const CSmartPtr<IMultiSwitchEntry>& entry : (in_pOwner ? in_pOwner : m_score.Get())->GetEntryList())
        {
            std::string text;
            for (const GUID& value : entry->GetPath())
                text += (text.empty() ? "" : ".") + NameOfGuid(value);
            paths.push_back(text);
        }
        return paths;
    }
    std::vector<std::string> ArgumentNames(ZMusicSwitchContainer* in_pOwner = nullptr)
    {
        std::vector<std::string> names;
        for (const MultiSwitchArgument& argument : (in_pOwner ? in_pOwner : m_score.Get())->GetArgumentList())
            names.push_back(NameOfGuid(argument.groupId));
        return names;
    }
    // Each argument's index lists every entry once under its value, and the reference table
    // counts every use.
    void ExpectIndexed(ZMusicSwitchContainer* in_pOwner = nullptr)
    {
        ZMusicSwitchContainer& owner = in_pOwner ? *in_pOwner : *m_score;
        const IMultiSwitchAware::ArgumentList& arguments = owner.GetArgumentList();
        std::map<GUID, std::uint32_t, GuidLess> uses;
        for (const MultiSwitchArgument& argument : arguments)
        {
            ++uses[argument.groupId];
            EXPECT_EQ(argument.valueIndex.size(), owner.GetEntryList().size());
        }
        for (const CSmartPtr<IMultiSwitchEntry>& entry : owner.GetEntryList())
        {
            const Path& path = entry->GetPath();
            ASSERT_EQ(path.size(), arguments.size());
            for (std::size_t i = 0; i < path.size(); ++i)
            {
                ++uses[path[i]];
                int pairs = 0;
                const auto range = arguments[i].valueIndex.equal_range(path[i]);
                for (auto it = range.first; it != range.second; ++it)
                    pairs += it->second == entry.Get() ? 1 : 0;
                EXPECT_EQ(pairs, 1) << NameOfGuid(path[i]);
            }
        }
        const MultiSwitchCore::ReferenceTable& references = owner.GetMultiSwitchReferences();
        ASSERT_EQ(references.size(), uses.size());
        for (const auto& [guid, count] : uses)
        {
            const auto it = references.find(guid);
            ASSERT_NE(it, references.end()) << NameOfGuid(guid);
            EXPECT_EQ(it->second.useCount, count) << NameOfGuid(guid);
        }
    }
    std::string LastUndoName()
    {
        CStdStr<wchar_t> name;
        m_pUndo->GetUndoName(name);
        return ktest::Utf8(name);
    }
    void OnSwitchTopic(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pArgs = dynamic_cast<const DialogueEventNotify::DialogueEventArgumentsChangedNotifyParam*>(
                in_pItem->GetPayload()))
            line += " " + std::to_string(pArgs->m_index) + " " + std::to_string(pArgs->m_second);
        if (const auto* pEntry =
                dynamic_cast<const DialogueEventNotify::MultiSwitchEntryChangedNotifyParam*>(in_pItem->GetPayload()))
            line += pEntry->m_entry ? " entry" : " null";
        m_switchTopics.push_back(line);
    }

    CSmartPtr<IZObject> m_surface, m_wood, m_stone, m_mood, m_calm, m_angry, m_hero, m_tall;
    CSmartPtr<ZMusicSwitchContainer> m_score;
    std::vector<std::string> m_switchTopics;
};
} // namespace musictest
