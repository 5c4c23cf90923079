#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <typeinfo>

#include "common/PersistTestDoubles.h"
#include "common/RealPersistService.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/repository/DataManager.h"
#include "core/services/IPersistService.h"
#include "core/services/ServiceLibraries.h"
#include "persist/document/IPersistFileReader.h"
#include "persist/document/IPersistFileWriter.h"

using namespace ptest;

namespace
{
// The service as the service registry makes it: through the library's export.
struct ServiceDeleter
{
    void operator()(IPersistService* in_pService) const { in_pService->Destroy(); }
};
using ServicePtr = std::unique_ptr<IPersistService, ServiceDeleter>;

class NullFactory : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>&, std::uint32_t) override { return nullptr; }
};
} // namespace

TEST(PersistService, InitPublishesTheRegistriesAndTermClearsThem)
{
    ServicePtr service(pstest::CreateRealPersistService());
    ASSERT_TRUE(service);
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry(), nullptr);
    EXPECT_EQ(PersistRegistries::GetFactoryRegistry(), nullptr);
    EXPECT_EQ(service->GetPersistableFactoryRegistry(), nullptr);
    EXPECT_EQ(service->GetPersistHandlerRegistry(), nullptr);

    EXPECT_TRUE(service->Init());
    ASSERT_NE(service->GetPersistHandlerRegistry(), nullptr);
    ASSERT_NE(service->GetPersistableFactoryRegistry(), nullptr);
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry(), service->GetPersistHandlerRegistry());
    EXPECT_EQ(PersistRegistries::GetFactoryRegistry(), service->GetPersistableFactoryRegistry());

    // A plug-in's handler registered through the service is found by the documents.
    TestHandler pluginData("PluginData");
    service->GetPersistHandlerRegistry()->RegisterHandler(&pluginData);
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry()->FindHandler(ROString("PluginData")), &pluginData);
    NullFactory factory;
    EXPECT_TRUE(service->GetPersistableFactoryRegistry()->RegisterFactory(L"Sound", &factory));

    EXPECT_TRUE(service->Term());
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry(), nullptr);
    EXPECT_EQ(PersistRegistries::GetFactoryRegistry(), nullptr);
    EXPECT_EQ(service->GetPersistableFactoryRegistry(), nullptr);
    EXPECT_EQ(service->GetPersistHandlerRegistry(), nullptr);

    // Term empties the handler registry; the factories are the data manager's to unregister.
    EXPECT_TRUE(service->Init());
    EXPECT_EQ(service->GetPersistHandlerRegistry()->FindHandler(ROString("PluginData")), nullptr);
    EXPECT_FALSE(service->GetPersistableFactoryRegistry()->RegisterFactory(L"Sound", &factory));
    service->GetPersistableFactoryRegistry()->UnregisterFactory(L"Sound");
    EXPECT_TRUE(service->Term());
}

TEST(PersistService, TheRepositoryRegistersItsFactoryWhileTheServiceRuns)
{
    ServicePtr service(pstest::CreateRealPersistService());
    ASSERT_TRUE(service);
    SingleServiceProvider services(ServiceId::PersistService, service.get());
    service->Init();
    IPersistableFactoryRegistry* pFactories = service->GetPersistableFactoryRegistry();

    IDataManager* pRepository = DataManager::Create();
    ASSERT_TRUE(pRepository->Init());
    NullFactory other;
    for (std::int32_t code = 1; code <= kZObjectTypeLast; ++code)
    {
        CStdStr<wchar_t> name;
        if (ZObjectFactory::ObjectTypeToString(static_cast<ZObjectType>(code), name))
        {
            EXPECT_FALSE(pFactories->RegisterFactory(name, &other)) << za::WideToUtf8(name.c_str());
        }
    }
    CSmartPtr<IPersistable> sound;
    sound.Attach(pFactories->CreatePersistable(L"Sound", 0));
    ASSERT_TRUE(sound);
    EXPECT_EQ(std::wstring(sound->GetTypeName()), L"Sound");
    CSmartPtr<IPersistable> workUnit;
    workUnit.Attach(pFactories->CreatePersistable(L"WorkUnit", 0));
    ASSERT_TRUE(workUnit);
    EXPECT_EQ(std::wstring(workUnit->GetTypeName()), L"WorkUnit");
    EXPECT_EQ(pFactories->CreatePersistable(L"sound", 0), nullptr);
    sound = nullptr;
    workUnit = nullptr;

    ASSERT_TRUE(pRepository->Term());
    EXPECT_TRUE(pFactories->RegisterFactory(L"Sound", &other));
    pFactories->UnregisterFactory(L"Sound");

    // Once the service ended, the repository finds no registry to register in.
    service->Term();
    ASSERT_TRUE(pRepository->Init());
    ASSERT_TRUE(pRepository->Term());
    pRepository->Destroy();
    service->Init();
    EXPECT_TRUE(service->GetPersistableFactoryRegistry()->RegisterFactory(L"Sound", &other));
    service->Term();
}

TEST(PersistService, HandsOutReadersAndWritersWithOneReference)
{
    zatest::TempDir dir;
    ServicePtr service(pstest::CreateRealPersistService());
    ASSERT_TRUE(service);
    service->Init();
    IPersistFileWriter* pWriter = service->CreateWriter(WinText(dir.Sub("Game.zwu")));
    IPersistFileReader* pReader = service->CreateReader(WinText(dir.Sub("Game.zwu")));
    ASSERT_TRUE(pWriter && pReader);
    EXPECT_TRUE(FolderEntries(dir.Native()).empty());
    DocumentInfo info;
    info.Type = Persist::DocumentType_WorkUnit;
    EXPECT_EQ(pWriter->Open(info, false), PersistResult::Ok);
    EXPECT_EQ(pWriter->Write({}), PersistResult::Ok);
    EXPECT_EQ(pWriter->Close(), 1);
    EXPECT_EQ(pWriter->Release(), 0u);
    EXPECT_EQ(pReader->Open(), PersistResult::Ok);
    EXPECT_EQ(pReader->GetDocumentInfo()->Type, Persist::DocumentType_WorkUnit);
    EXPECT_EQ(pReader->Release(), 0u);
    service->Term();
}

TEST(PersistService, CurvesAndPathsHaveTwoInstancesOfOneHandlerClass)
{
    ServicePtr service(pstest::CreateRealPersistService());
    ASSERT_TRUE(service && service->Init());
    IPersistHandler* pCurve = service->GetPersistHandlerRegistry()->FindHandler(ROString("Curve"));
    IPersistHandler* pPath = service->GetPersistHandlerRegistry()->FindHandler(ROString("Path2D"));
    ASSERT_TRUE(pCurve && pPath);
    EXPECT_NE(pCurve, pPath);
    EXPECT_EQ(typeid(*pCurve), typeid(*pPath));
    EXPECT_STREQ("Curve", pCurve->GetElementName());
    EXPECT_STREQ("Path2D", pPath->GetElementName());
    EXPECT_TRUE(pCurve->CreatesObject());
    EXPECT_EQ(nullptr, service->GetPersistHandlerRegistry()->FindHandler(ROString("curve")));
    EXPECT_TRUE(service->Term());
}

TEST(PersistService, InitServesEveryStoredElementName)
{
    static const char* const kNames[] = {"AcousticTexture", "Action", "ActorMixer", "Argument", "ArgumentValue", "Attenuation", "AudioDevice", "AudioFileSource", "AuxBus", "BlendContainer", "BlendTrack", "Bus", "ChildrenList", "ControlSurfaceBinding", "ControlSurfaceBindingGroup", "ControlSurfaceSession", "Conversion", "ConversionPlugin", "Curve", "CustomState", "DialogueEvent", "Effect", "Event", "EventActionException", "ExternalSource", "Folder", "GameParameter", "Language", "MediaIDs", "MidiFileSource", "MixingSession", "Modifier", "ModulatorEnvelope", "ModulatorLfo", "ModulatorTime", "MusicClip", "MusicClipMidi", "MusicCue", "MusicEventCue", "MusicFade", "MusicPlaylistContainer", "MusicPlaylistItem", "MusicSegment", "MusicStinger", "MusicSwitchContainer", "MusicTrack", "MusicTrackSequence", "MusicTransition", "Panner", "Path2D", "PlaybenchSession", "PluginInnerObject", "PluginMediaSource", "Position", "PositioningInfo", "Project", "PropertyCurveList", "PropertyList", "Query", "RandomSequenceContainer", "ReferenceList", "RTPC", "SearchCriteria", "Sound", "SoundBank", "SourcePlugin", "State", "StateGroup", "StateInfo", "StingerList", "Switch", "SwitchContainer", "SwitchGroup", "TransitionList", "Trigger", "UserPreferences", "UserProjectSettings", "WorkUnit"};
    ASSERT_EQ(std::size(kNames), 78u);
    ServicePtr service(pstest::CreateRealPersistService());
    ASSERT_TRUE(service && service->Init());
    std::set<IPersistHandler*> handlers;
    for (const char* pszName : kNames)
    {
        IPersistHandler* pHandler = service->GetPersistHandlerRegistry()->FindHandler(ROString(pszName));
        ASSERT_NE(pHandler, nullptr) << pszName;
        EXPECT_STREQ(pszName, pHandler->GetElementName());
        handlers.insert(pHandler);
    }
    EXPECT_EQ(handlers.size(), std::size(kNames)) << "one handler instance a name";
    service->Term();
}
