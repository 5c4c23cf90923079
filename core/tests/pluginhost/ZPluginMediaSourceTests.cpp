// Plug-in media sources: the registration of their file with the media ids as it is renamed,
// loaded, copied and deleted, the notices of a rename, the paths built from their file name and
// the media sources that a plug-in which cannot reference source files gets.
#include <gtest/gtest.h>

#include "common/MixinTestDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/plugins/IPluginMediaFile.h"
#include "core/objects/plugins/ZPluginMediaSource.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"

using pltest::TestPluginObject;

namespace
{
const std::uint32_t kSampler = pltest::EffectClassId(11, 64);
const std::uint32_t kEscaping = pltest::EffectClassId(12, 64);

const char* const kMediaDescriptions = R"(<PluginModule>
  <EffectPlugin Name="Sampler" CompanyID="64" PluginID="11"/>
  <EffectPlugin Name=".." CompanyID="64" PluginID="12"/>
</PluginModule>)";

const PropertyDescriptor kDataFileName(GUID{}, ROString("DataFileName"));

// The media id registry of the project, published while it lives.
class PluginMediaIds final : public MediaIdManager
{
public:
    PluginMediaIds() { Publish(); }
    bool AdjustConversionHash(IZObject*, const GUID&, std::uint32_t&) override { return false; }
};

class MediaSourceHost : public ktest::KernelFixture
{
protected:
    MediaSourceHost()
    {
        m_registry.Write("Plugins/Sampler.xml", kMediaDescriptions);
        m_registry.Start();
        m_pClasses = std::make_unique<mtest::TestClasses>();
        m_pClasses->Declare(ZObjectHelpers::GetClassID(ZObjectType_PluginMediaSource),
                            R"(<Property Name="DataFileName" Type="string"><DefaultValue></DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_projects.m_platform = pltest::kProjectPlatform;
    }
    ~MediaSourceHost() override { m_pUndo->Destroy(); }

    CSmartPtr<TestPluginObject> MakeSampler(std::uint32_t in_classId = kSampler)
    {
        CSmartPtr<TestPluginObject> sampler = Make<TestPluginObject>(L"Sampler");
        sampler->SetClassID(in_classId);
        sampler->CreatePluginInstance(false);
        return sampler;
    }
    // A media source of the plug-in, a child of it, with the file name.
    CSmartPtr<ZPluginMediaSource> MakeMedia(TestPluginObject& io_plugin, const wchar_t* in_pszFile,
                                            std::uint32_t in_creationFlags = 0)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_PluginMediaSource, L"Data", in_creationFlags);
        CSmartPtr<ZPluginMediaSource> media(dynamic_cast<ZPluginMediaSource*>(object.Get()));
        EXPECT_TRUE(media);
        media->SetParentPluginID(io_plugin.GetClassID());
        io_plugin.AddChild(media.Get());
        media->SetValue(kDataFileName, za::Variant(in_pszFile));
        Reset();
        return media;
    }
    void Reset()
    {
        m_notes.clear();
        Calls().clear();
        m_media.m_invalidated.clear();
    }
    // The number of users of the file (any letter case) in the plug-in's language.
    std::size_t UsersOf(const wchar_t* in_pszLowerCaseName, std::uint32_t in_language = kSampler) const
    {
        const auto itLanguage = m_ids.GetLanguages().find(in_language);
        if (itLanguage == m_ids.GetLanguages().end())
            return 0;
        const auto itFile = itLanguage->second.find(in_pszLowerCaseName);
        return itFile == itLanguage->second.end() ? 0 : itFile->second.m_users.size();
    }
    std::vector<std::string>& Calls() { return m_registry.m_script->calls; }

    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    ktest::ProjectManagerDouble m_projects;
    PluginMediaIds m_ids;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
};
} // namespace

TEST_F(MediaSourceHost, ANewMediaSourceIsAnUnregisteredPluginFileWithoutConversionSettings)
{
    CSmartPtr<IZObject> object = Create(ZObjectType_PluginMediaSource, L"Data");
    auto* pMedia = dynamic_cast<ZPluginMediaSource*>(object.Get());
    ASSERT_NE(pMedia, nullptr);
    EXPECT_EQ(object->GetTypeName(), L"PluginMediaSource");
    EXPECT_EQ(pMedia->GetFileKind(), 2);
    EXPECT_EQ(pMedia->GetConversionPluginID(pltest::kProjectPlatform), 0xFFFFFFFFu);
    EXPECT_EQ(pMedia->GetLanguageID(), 0xFFFFFFFFu);
    EXPECT_FALSE(pMedia->HasFileUsage());
    EXPECT_EQ(pMedia->GetMediaId(pltest::kProjectPlatform), 0u);
    EXPECT_FALSE(pMedia->SetMediaId(pltest::kProjectPlatform, 12)) << "not registered, not loading";
    std::uint32_t hash = 5;
    pMedia->GetConversionHash(pltest::kProjectPlatform, hash);
    EXPECT_EQ(hash, 0u) << "no parent plug-in";
}

TEST_F(MediaSourceHost, ARenameMovesTheRegistrationAndIsAnnouncedOnceTheCurrentNameDoesNothing)
{
    CSmartPtr<TestPluginObject> sampler = MakeSampler();
    CSmartPtr<ZPluginMediaSource> media = MakeMedia(*sampler, L"Take.wav");
    ASSERT_TRUE(media->HasFileUsage());
    EXPECT_EQ(UsersOf(L"take.wav"), 1u);

    EXPECT_FALSE(media->SetValue(kDataFileName, za::Variant(L"Take.wav"))) << "the current name";
    EXPECT_TRUE(media->HasFileUsage());
    EXPECT_TRUE(m_notes.empty());
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(m_media.m_invalidated.empty());

    EXPECT_TRUE(media->SetValue(kDataFileName, za::Variant(L"Loop.wav")));
    EXPECT_EQ(UsersOf(L"take.wav"), 0u);
    EXPECT_EQ(UsersOf(L"loop.wav"), 1u);
    EXPECT_EQ(m_media.m_invalidated, std::vector<std::string>{"Data"});
    EXPECT_EQ(m_notes, std::vector<std::string>{"SourceFileChanged Data"});
    EXPECT_EQ(Calls(), std::vector<std::string>{"MediaChanged"});

    // The registry keys names lower-cased; a change of letter case alone registers again cleanly.
    Reset();
    EXPECT_TRUE(media->SetValue(kDataFileName, za::Variant(L"LOOP.wav")));
    EXPECT_TRUE(media->HasFileUsage());
    EXPECT_EQ(UsersOf(L"loop.wav"), 1u);
    EXPECT_EQ(m_ids.GetLanguages().at(kSampler).at(L"loop.wav").m_registeredName, L"LOOP.wav");
    EXPECT_EQ(m_notes.size(), 1u);
}

TEST_F(MediaSourceHost, ANameThatIsNotStoredKeepsTheRegistration)
{
    CSmartPtr<TestPluginObject> sampler = MakeSampler();
    CSmartPtr<ZPluginMediaSource> media = MakeMedia(*sampler, L"take.wav");
    // A value of another type is refused by the property set.
    EXPECT_FALSE(media->SetValue(kDataFileName, za::Variant(std::int32_t{5})));
    EXPECT_EQ(media->GetFileName(), L"take.wav");
    EXPECT_TRUE(media->HasFileUsage());
    EXPECT_EQ(UsersOf(L"take.wav"), 1u);
    EXPECT_EQ(UsersOf(L""), 0u);
    EXPECT_TRUE(m_notes.empty());
    EXPECT_TRUE(m_media.m_invalidated.empty());
}

TEST_F(MediaSourceHost, NamesThatLeaveThePluginsFolderAreRefusedAndBuildNoPath)
{
    CSmartPtr<TestPluginObject> sampler = MakeSampler();
    CSmartPtr<ZPluginMediaSource> media = MakeMedia(*sampler, L"sub\\take.wav");
    EXPECT_EQ(media->GetOriginalRelativeFilePath(), L"Plugins\\Sampler\\sub\\take.wav") << "kept in Windows form";
    for (const wchar_t* pszName :
         {L"..\\take.wav", L"sub/../../take.wav", L"C:\\take.wav", L"\\take.wav", L"/tmp/take.wav", L"a\\..\\b.wav"})
    {
        EXPECT_FALSE(media->SetValue(kDataFileName, za::Variant(pszName))) << ktest::Utf8(pszName);
        EXPECT_EQ(media->GetFileName(), L"sub\\take.wav");
    }
    EXPECT_EQ(UsersOf(L"sub\\take.wav"), 1u);

    // A project read keeps its name, but no path is built from it.
    CSmartPtr<IZObject> object = Create(ZObjectType_PluginMediaSource, L"Read");
    auto* pRead = dynamic_cast<ZPluginMediaSource*>(object.Get());
    pRead->SetParentPluginID(kSampler);
    pRead->PushStateFlags(IPropertySet::State_Loading);
    pRead->SetValue(kDataFileName, za::Variant(L"..\\..\\secret.wav"));
    pRead->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(pRead->GetFileName(), L"..\\..\\secret.wav");
    EXPECT_TRUE(pRead->GetOriginalFilePath().empty());
    EXPECT_TRUE(pRead->GetOriginalRelativeFilePath().empty());

    // Nor from a plug-in whose folder name would leave the plug-ins' folder.
    CSmartPtr<TestPluginObject> escaping = MakeSampler(kEscaping);
    ASSERT_EQ(AudioFilesFinder::GetOriginalRelativePath(kEscaping), L"Plugins\\..\\");
    CSmartPtr<ZPluginMediaSource> other = MakeMedia(*escaping, L"take.wav");
    EXPECT_EQ(other->GetFileName(), L"take.wav");
    EXPECT_TRUE(other->GetOriginalFilePath().empty());
    EXPECT_TRUE(other->GetOriginalRelativeFilePath().empty());
    CStdStr<wchar_t> folder;
    EXPECT_EQ(escaping->GetOriginalMediaFolder(folder), 0u) << "the plug-in is given no folder there";
    EXPECT_EQ(escaping->GetConvertedMediaFolder(folder, pltest::kProjectPlatform), 0u);
    EXPECT_TRUE(folder.empty());
    EXPECT_NE(sampler->GetOriginalMediaFolder(folder), 0u);
    EXPECT_EQ(folder, L"Plugins\\Sampler\\");
}

TEST_F(MediaSourceHost, LoadingRegistersEachFileWithoutAnnouncingAnything)
{
    CSmartPtr<TestPluginObject> sampler = MakeSampler();
    CSmartPtr<IZObject> named = Create(ZObjectType_PluginMediaSource, L"Named");
    CSmartPtr<IZObject> idFirst = Create(ZObjectType_PluginMediaSource, L"IdFirst");
    auto* pNamed = dynamic_cast<ZPluginMediaSource*>(named.Get());
    auto* pIdFirst = dynamic_cast<ZPluginMediaSource*>(idFirst.Get());
    for (ZPluginMediaSource* pMedia : {pNamed, pIdFirst})
    {
        pMedia->PushStateFlags(IPropertySet::State_Loading);
        pMedia->SetParentPluginID(kSampler);
        sampler->AddChild(pMedia);
    }
    Reset();
    EXPECT_TRUE(pNamed->SetValue(kDataFileName, za::Variant(L"named.wav")));
    EXPECT_TRUE(pNamed->HasFileUsage()) << "at its file name";
    EXPECT_TRUE(pIdFirst->SetMediaId(pltest::kProjectPlatform, 41)) << "at its first media id";
    EXPECT_TRUE(pIdFirst->HasFileUsage());
    Calls().clear();
    for (ZPluginMediaSource* pMedia : {pNamed, pIdFirst})
        pMedia->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_EQ(pIdFirst->GetMediaId(pltest::kProjectPlatform), 41u);
    EXPECT_FALSE(pIdFirst->SetMediaId(pltest::kProjectPlatform, 0)) << "0 is no id";
    EXPECT_EQ(UsersOf(L"named.wav"), 1u);
    EXPECT_TRUE(m_notes.empty()) << "neither SourceFileChanged nor Loaded";
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(m_media.m_invalidated.empty());
}

TEST_F(MediaSourceHost, ACopyIsRegisteredUnderItsOwnGuidDeletingUnregistersTemporaryObjectsNeverRegister)
{
    CSmartPtr<TestPluginObject> sampler = MakeSampler();
    CSmartPtr<ZPluginMediaSource> media = MakeMedia(*sampler, L"take.wav");
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(media.Get(), 0, false, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<ZPluginMediaSource*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetLanguageID(), kSampler);
    EXPECT_TRUE(pCopy->HasFileUsage());
    EXPECT_FALSE(pCopy->GetGuid() == media->GetGuid());
    EXPECT_EQ(UsersOf(L"take.wav"), 2u);

    EXPECT_TRUE(copy->Delete());
    EXPECT_FALSE(pCopy->HasFileUsage());
    EXPECT_EQ(UsersOf(L"take.wav"), 1u);

    CSmartPtr<ZPluginMediaSource> temporary = MakeMedia(*sampler, L"scratch.wav", IZObject::Creation_Temporary);
    EXPECT_EQ(temporary->GetFileName(), L"scratch.wav");
    EXPECT_FALSE(temporary->HasFileUsage());
    CSmartPtr<IZObject> temporaryCopy;
    temporaryCopy.Attach(m_pRepository->CopyObject(media.Get(), IZObject::Creation_Temporary, false, GUID{}, 0, 0, false));
    ASSERT_TRUE(temporaryCopy);
    EXPECT_FALSE(dynamic_cast<ZPluginMediaSource*>(temporaryCopy.Get())->HasFileUsage());
    EXPECT_EQ(UsersOf(L"take.wav"), 1u);
    EXPECT_EQ(UsersOf(L"scratch.wav"), 0u);
}

TEST_F(MediaSourceHost, APluginThatCannotReferenceSourceFilesKeepsItsMediaInMediaSources)
{
    CSmartPtr<TestPluginObject> sampler = MakeSampler();
    Calls().clear();
    EXPECT_TRUE(sampler->SetMediaSource(CStdStr<wchar_t>(), 0, false));
    ASSERT_EQ(sampler->GetMediaSourceCount(), 1u);
    auto* pMedia = dynamic_cast<ZPluginMediaSource*>(sampler->GetChildList()[0]);
    ASSERT_NE(pMedia, nullptr);
    EXPECT_EQ(pMedia->GetLanguageID(), kSampler) << "the plug-in's class id, not the media source's type";
    EXPECT_TRUE(pMedia->HasFileUsage());
    EXPECT_EQ(UsersOf(L""), 1u);
    EXPECT_EQ(Calls(), std::vector<std::string>{"MediaChanged"});

    // Updated in place: the same (empty) name changes nothing, so the plug-in is told.
    Calls().clear();
    EXPECT_TRUE(sampler->SetMediaSource(CStdStr<wchar_t>(), 0, true));
    EXPECT_EQ(sampler->GetMediaSourceCount(), 1u);
    EXPECT_EQ(Calls(), std::vector<std::string>{"MediaChanged"});
}

TEST_F(MediaSourceHost, AnAudioSourceOfAPluginKeepsItsFileInThePluginsFolder)
{
    CSmartPtr<TestPluginObject> sampler = MakeSampler();
    CSmartPtr<IZObject> object = Create(ZObjectType_AudioFileSource, L"Take");
    auto* pFile = dynamic_cast<IPluginMediaFile*>(object.Get());
    auto* pSource = dynamic_cast<IAudioSource*>(object.Get());
    ASSERT_NE(pFile, nullptr);
    ASSERT_NE(pSource, nullptr);
    pFile->AttachToPlugin(sampler.Get());
    EXPECT_EQ(pSource->GetLanguageID(), kSampler);

    pFile->SetMediaFile(AudioFilesFinder::GetOriginalPath(kSampler) + L"sub\\take.wav");
    EXPECT_EQ(pSource->GetSourceFilePath(), L"sub\\take.wav");
    EXPECT_EQ(UsersOf(L"sub\\take.wav"), 1u);
    pFile->SetMediaFile(L"/elsewhere/loop.wav");
    EXPECT_EQ(pSource->GetSourceFilePath(), L"loop.wav");
}
