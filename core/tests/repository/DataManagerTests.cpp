#include "core/repository/DataManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/data/FNVHash.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/strings/Utf8.h"
#include "base/system/SystemFolders.h"
#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
class Repository : public ktest::KernelFixture
{
};

// 30-bit fold of the FNV-1 hash of the GUID's 16 bytes.
std::uint32_t Fold(const GUID& in_guid)
{
    DV::FNVHash<DV::Hash32> hash;
    hash.Compute(&in_guid, sizeof in_guid);
    return (hash.Get() & 0x3FFFFFFFu) ^ (hash.Get() >> 30);
}

std::string ReadFile(const CStdStr<wchar_t>& in_path)
{
    std::string native;
    za::NativePath::ToNativeText(in_path.c_str(), native);
    std::ifstream file(native);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

TEST_F(Repository, EveryTypeIsCreatedAndFoundByGuidTypeAndShortId)
{
    for (std::int32_t code = 1; code <= kZObjectTypeLast; ++code)
    {
        const auto type = static_cast<ZObjectType>(code);
        if (!GetZObjectTypeInfo(code))
        {
            EXPECT_EQ(m_pRepository->CreateObject(type, 0, GUID{}, 0), nullptr) << code;
            continue;
        }
        SCOPED_TRACE(code);
        CSmartPtr<IZObject> parent = Create(ZObjectType_StateGroup, L"Scope");
        CSmartPtr<IZObject> object = Create(type);
        ASSERT_TRUE(object);
        parent->AddChild(object.Get());
        object->SetName(L"Name" + CStdStr<wchar_t>(std::to_wstring(code).c_str()));

        CSmartPtr<IZObject> found;
        found.Attach(m_pRepository->GetObject(object->GetGuid()));
        EXPECT_EQ(found.Get(), object.Get());
        std::vector<IZObject*> ofType;
        m_pRepository->GetObjects(ofType, false, type, false, false, nullptr);
        EXPECT_NE(std::find(ofType.begin(), ofType.end(), object.Get()), ofType.end());

        const std::uint32_t id = object->GetShortId(true);
        // A MIDI parameter's short id is the control id of its GUID; none for this new GUID.
        const IZObject::ShortIdMode mode =
            type == ZObjectType_MidiParameter ? IZObject::ShortId_None : object->GetShortIdMode();
        switch (mode)
        {
        case IZObject::ShortId_None: EXPECT_EQ(id, 0u); break;
        case IZObject::ShortId_Generated: EXPECT_EQ(m_pRepository->GetObjectByShortID(id), object.Get()); break;
        case IZObject::ShortId_NameInType:
            EXPECT_EQ(m_pRepository->GetObjectByTypeAndShortID(object->GetBaseType(), id), object.Get());
            break;
        case IZObject::ShortId_NameInParent:
            EXPECT_EQ(m_pRepository->GetObjectByParentAndShortID(parent.Get(), id), object.Get());
            break;
        case IZObject::ShortId_NameShared:
        {
            CStdStr<wchar_t> name;
            m_pRepository->GetObjectNameByShortID(id, name);
            EXPECT_EQ(name, object->GetName());
            break;
        }
        default: EXPECT_EQ(id, m_pRepository->ComputeShortIDFromName(object->GetName())); break;
        }
        EXPECT_TRUE(object->Delete());
        found.Attach(m_pRepository->GetObject(object->GetGuid()));
        EXPECT_FALSE(found);
    }
}

TEST_F(Repository, NameIdsFoldAsciiCaseOnly)
{
    EXPECT_EQ(m_pRepository->ComputeShortIDFromName(L"SFX"), 393239870u);
    EXPECT_EQ(m_pRepository->ComputeShortIDFromName(L"init"), 1355168291u);
    EXPECT_EQ(m_pRepository->ComputeShortIDFromName(L""), 2166136261u);
    EXPECT_EQ(m_pRepository->ComputeShortIDFromName(L"Footsteps"), m_pRepository->ComputeShortIDFromName(L"fOOTSTEPS"));
    EXPECT_NE(m_pRepository->ComputeShortIDFromName(L"\u00C9t\u00E9"), m_pRepository->ComputeShortIDFromName(L"\u00E9t\u00E9"));
}

TEST_F(Repository, GeneratedIdsSkipUsedOnesWrapAndNeverFoldToZero)
{
    CSmartPtr<IZObject> first = Create(ZObjectType_Sound, L"a");
    const std::uint32_t id = first->GetShortId(false);
    EXPECT_EQ(id, Fold(first->GetGuid()));
    CSmartPtr<IZObject> second;
    second.Attach(ZObjectFactory::CreateObject(ZObjectType_Sound, 0));
    second->SetGuid(first->GetGuid());
    EXPECT_EQ(m_pRepository->GenerateShortID(second.Get()), id == 0x3FFFFFFFu ? 1u : id + 1);

    // A GUID whose hash folds to 0: found by fixing the last byte once bits 8 to 29 of the
    // hash of the first fifteen bytes (times the prime) are zero.
    GUID zero{};
    for (std::uint32_t n = 1;; ++n)
    {
        GUID guid{};
        guid.Data1 = n;
        DV::FNVHash<DV::Hash32> hash;
        hash.Compute(&guid, 15);
        const std::uint32_t x = hash.Get() * 16777619u;
        if ((x & 0x3FFFFF00u) == 0)
        {
            guid.Data4[7] = static_cast<std::uint8_t>((x & 0xFF) ^ (x >> 30));
            zero = guid;
            break;
        }
    }
    ASSERT_EQ(Fold(zero), 0u);
    CSmartPtr<IZObject> folded;
    folded.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, zero, 0));
    ASSERT_TRUE(folded);
    EXPECT_NE(folded->GetShortId(false), 0u);
    EXPECT_EQ(m_pRepository->GetObjectByShortID(folded->GetShortId(false)), folded.Get());
}

TEST_F(Repository, RegistrationSuspensionDuplicateGuidsAndCounterBounds)
{
    m_pRepository->IncrementCounter(0);
    CSmartPtr<IZObject> hidden = Create(ZObjectType_Sound, L"hidden");
    m_pRepository->DecrementCounter(0);
    ASSERT_TRUE(hidden);
    CSmartPtr<IZObject> lookup;
    lookup.Attach(m_pRepository->GetObject(hidden->GetGuid()));
    EXPECT_FALSE(lookup);

    CSmartPtr<IZObject> original = Create(ZObjectType_Sound, L"original");
    EXPECT_EQ(m_pRepository->CreateObject(ZObjectType_Sound, 0, original->GetGuid(), 0), nullptr);
    lookup.Attach(m_pRepository->GetObject(original->GetGuid()));
    EXPECT_EQ(lookup.Get(), original.Get());

    EXPECT_EQ(m_pRepository->IncrementCounter(200), 200u);
    EXPECT_EQ(m_pRepository->DecrementCounter(8), 8u);
    CSmartPtr<IZObject> visible = Create(ZObjectType_Sound, L"visible");
    lookup.Attach(m_pRepository->GetObject(visible->GetGuid()));
    EXPECT_TRUE(lookup);
}

TEST_F(Repository, UnregisteringLeavesTheEntriesOfAnotherObject)
{
    // Two events whose names differ in case share the id; the second takes the entry.
    CSmartPtr<IZObject> first = Create(ZObjectType_Event, L"Play");
    CSmartPtr<IZObject> second = Create(ZObjectType_Event, L"PLAY");
    const std::uint32_t id = second->GetShortId(false);
    EXPECT_EQ(m_env.m_resets, 1);
    EXPECT_TRUE(m_env.m_messages.empty());
    EXPECT_EQ(m_pRepository->GetObjectByTypeAndShortID(ZObjectType_Event, id), second.Get());
    first->Delete();
    EXPECT_EQ(m_pRepository->GetObjectByTypeAndShortID(ZObjectType_Event, id), second.Get());

    // A second registration of a GUID with another object changes nothing.
    CSmartPtr<IZObject> impostor;
    impostor.Attach(ZObjectFactory::CreateObject(ZObjectType_Event, 0));
    impostor->SetGuid(second->GetGuid());
    m_pRepository->UnregisterObject(impostor.Get(), nullptr);
    EXPECT_TRUE(m_pRepository->ObjectExists(second->GetGuid()));

    // A state group's states go with it.
    CSmartPtr<IZObject> group = Create(ZObjectType_StateGroup, L"G");
    CSmartPtr<IZObject> state = Create(ZObjectType_State);
    group->AddChild(state.Get());
    state->SetName(L"On");
    const std::uint32_t stateId = state->GetShortId(false);
    EXPECT_EQ(m_pRepository->GetObjectByParentAndShortID(group.Get(), stateId), state.Get());
    m_pRepository->UnregisterObject(group.Get(), nullptr);
    EXPECT_EQ(m_pRepository->GetObjectByParentAndShortID(group.Get(), stateId), nullptr);
}

namespace
{
// Two different lower-case names with the same 32-bit name hash.
std::pair<std::wstring, std::wstring> CollidingNames(IDataManager& io_repository)
{
    static std::pair<std::wstring, std::wstring> s_names;
    std::unordered_map<std::uint32_t, std::wstring> seen;
    for (int n = 0; s_names.first.empty(); ++n)
    {
        const std::wstring name = L"n" + std::to_wstring(n);
        const auto [it, bNew] = seen.emplace(io_repository.ComputeShortIDFromName(name.c_str()), name);
        if (!bNew)
            s_names = {it->second, name};
    }
    return s_names;
}
} // namespace

TEST_F(Repository, DifferentNamesWithOneHashAreReported)
{
    const auto [a, b] = CollidingNames(*m_pRepository);
    CSmartPtr<IZObject> first = Create(ZObjectType_Bus, a.c_str());
    CSmartPtr<IZObject> second = Create(ZObjectType_AuxBus, b.c_str());
    ASSERT_EQ(m_env.m_messages.size(), 1u);
    EXPECT_EQ(m_env.m_messages[0], "Zorrin: The short ID generated by Zorrin for objects named \"" +
                                       za::WideToUtf8(b) + "\" and \"" + za::WideToUtf8(a) +
                                       "\" is the same. To avoid any playback problems, please rename one of the objects.");
    EXPECT_EQ(m_env.m_resets, 0);
    // Bus kind finds the aux bus in the bus namespace; generated ids do not.
    EXPECT_EQ(m_pRepository->GetObjectByShortID(second->GetShortId(false), 1), second.Get());
    EXPECT_EQ(m_pRepository->GetObjectByShortID(second->GetShortId(false), 0), nullptr);

    m_env.m_bConsole = true;
    CSmartPtr<IZObject> third = Create(ZObjectType_Bus, a.c_str());
    CSmartPtr<IZObject> fourth = Create(ZObjectType_Bus, b.c_str());
    EXPECT_EQ(m_env.m_messages.size(), 1u);

    // A reset re-enters aux busses into the bus namespace.
    m_pRepository->ResetAllShortIDs();
    EXPECT_NE(m_pRepository->GetObjectByTypeAndShortID(ZObjectType_Bus, second->GetShortId(false)), nullptr);
}

TEST_F(Repository, ASharedIdOfAnotherNameIsLeftOutAtRegistrationAndReportedOnUpdate)
{
    const auto [a, b] = CollidingNames(*m_pRepository);
    CSmartPtr<IZObject> first = Create(ZObjectType_MusicCue, a.c_str());
    CSmartPtr<IZObject> second;
    second.Attach(ZObjectFactory::CreateObject(ZObjectType_MusicCue, 0));
    second->RegenerateGuid();
    second->PushStateFlags(IPropertySet::State_NotificationsOff);
    m_pRepository->IncrementCounter(0); // name it without registering it
    second->SetName(b.c_str());
    m_pRepository->DecrementCounter(0);
    m_pRepository->RegisterObject(second.Get());
    EXPECT_TRUE(m_env.m_messages.empty());
    CStdStr<wchar_t> name;
    m_pRepository->GetObjectNameByShortID(first->GetShortId(false), name);
    EXPECT_EQ(ktest::Utf8(name), za::WideToUtf8(a));

    second->UpdateShortId(true);
    EXPECT_EQ(m_env.m_messages.size(), 1u);
    first->Delete();
    m_pRepository->GetObjectNameByShortID(second->GetShortId(false), name);
    EXPECT_EQ(ktest::Utf8(name), za::WideToUtf8(b));
}

TEST_F(Repository, SharedNamesAndLookupsByName)
{
    CSmartPtr<IZObject> cue1 = Create(ZObjectType_MusicCue, L"Entry");
    CSmartPtr<IZObject> cue2 = Create(ZObjectType_MusicCue, L"entry");
    CStdStr<wchar_t> name;
    m_pRepository->GetObjectNameByShortID(cue1->GetShortId(false), name);
    EXPECT_FALSE(name.empty());
    m_pRepository->GetObjectNameByShortID(12345, name);
    EXPECT_TRUE(name.empty());

    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Play_Music");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Play_Music");
    CSmartPtr<IZObject> found;
    m_pRepository->FindObjectByName(found, L"PLAY_music", ZObjectType_Event);
    EXPECT_EQ(found.Get(), event.Get());
    m_pRepository->FindObjectByName(found, L"Play_Music", ZObjectType_Sound);
    EXPECT_FALSE(found);
    m_pRepository->FindObjectByName(found, L"Play_Musi", ZObjectType_Event);
    EXPECT_FALSE(found);
}

TEST_F(Repository, SingletonsIteratorsAndTemporaryObjects)
{
    const GUID single = m_pRepository->GetOrCreateSingletonObjectID(ZObjectType_Position);
    EXPECT_EQ(m_pRepository->GetOrCreateSingletonObjectID(ZObjectType_Position), single);
    std::vector<IZObject*> objects;
    EXPECT_FALSE(m_pRepository->GetObjects(objects, false, ZObjectType_Position, false, false, nullptr));
    EXPECT_TRUE(m_pRepository->GetObjects(objects, false, ZObjectType_Position, true, false, nullptr));
    m_pRepository->Clear();
    EXPECT_NE(m_pRepository->GetOrCreateSingletonObjectID(ZObjectType_Position), single);

    CSmartPtr<IZObjectIterator> it;
    m_pRepository->GetObjectIterator(it, ZObjectType_Trigger);
    EXPECT_FALSE(it);
    CSmartPtr<IZObject> a = Create(ZObjectType_Trigger, L"a");
    CSmartPtr<IZObject> b = Create(ZObjectType_Trigger, L"b");
    m_pRepository->GetObjectIterator(it, ZObjectType_Trigger);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->GetCurrent(), nullptr);
    int count = 0;
    while (it->MoveNext())
        count += it->GetCurrent() != nullptr;
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(it->MoveNext());
    EXPECT_EQ(it->GetCurrent(), nullptr);
    it->Reset();
    EXPECT_TRUE(it->MoveNext());
}

TEST_F(Repository, JsonDumpIsValidEscapedAndStaysInItsFolder)
{
    const CStdStr<wchar_t> folder = za::GetTempDirectoryPath().GetFullPath() + L"\\kernel-dump-test";
    m_pRepository->SetDiagnosticsFolder(folder);
    ASSERT_TRUE(m_pRepository->DumpToJson(L"empty.json", 0, nullptr));
    EXPECT_EQ(ReadFile(folder + L"\\empty.json"), "{\n}");

    GUID guid{};
    guid.Data1 = 0x01234567;
    CSmartPtr<IZObject> sound;
    sound.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, guid, 0));
    sound->SetName(L"Say \"hi\"\\\t\u00E9");
    sound->PushStateFlags(IPropertySet::State_CreateOnDemand);
    sound->SetValue({GUID{}, ROString("Volume")}, za::Variant(-3.5));
    sound->SetValue({GUID{}, ROString("Path")}, za::Variant(L"C:\\x"));
    sound->SetValue({GUID{}, ROString("Loop")}, za::Variant(true));
    ASSERT_TRUE(m_pRepository->DumpToJson(L"one.json", 1, nullptr));
    EXPECT_EQ(ReadFile(folder + L"\\one.json"),
              "{\n\"{01234567-0000-0000-0000-000000000000}\":{\n"
              "  \"Name\":\"Say \\\"hi\\\"\\\\\\u0009\xC3\xA9\",\n"
              "  \"Type\":\"Sound\",\n"
              "  \"Loop\":true,\n"
              "  \"Path\":\"C:\\\\x\",\n"
              "  \"Volume\":-3.5\n}\n}");

    for (const wchar_t* name : {L"", L"..", L"../x.json", L"a/b.json", L"a\\b.json", L"/tmp/x.json", L"C:x"})
        EXPECT_FALSE(m_pRepository->DumpToJson(name, 0, nullptr)) << ktest::Utf8(name);
}
