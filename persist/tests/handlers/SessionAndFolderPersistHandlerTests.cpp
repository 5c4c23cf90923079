#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ListTestDoubles.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objects/project/IZPlaybenchSession.h"
#include "persist/handlers/FolderPersistHandler.h"
#include "persist/handlers/PlaybenchSessionPersistHandler.h"

namespace
{
GUID SessionGuid(const wchar_t* in_szText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szText));
}

// The writer's text without its line breaks and indentation.
std::string FlatSessionText(std::string in_text)
{
    std::erase_if(in_text, [](char in_char) { return in_char == '\n' || in_char == '\t'; });
    return in_text;
}

const wchar_t* const kParameterId = L"{00000000-0000-0000-0000-0000000000B1}";

// Sessions, folders and game parameters are the real classes; the folder and session handlers
// are the real ones.
class SessionAndFolderTest : public ltest::ListHandlersTest
{
protected:
    SessionAndFolderTest()
    {
        m_pSessions = &m_scope.Add(new PlaybenchSessionPersistHandler());
        m_pFolders = &m_scope.Add(new FolderPersistHandler());
        m_scope.AddFactory(L"PlaybenchSession", &m_realObjects);
        m_scope.AddFactory(L"Folder", &m_realObjects);
        m_parameter.Attach(ZObjectFactory::CreateObject(ZObjectType_GameParameter, 0));
        m_parameter->SetGuid(SessionGuid(kParameterId));
        m_parameter->SetName(L"Distance");
        m_parameter->RegisterInRepository();
    }
    ~SessionAndFolderTest() override { m_parameter->Delete(); }

    static CSmartPtr<IZObject> NewSession()
    {
        CSmartPtr<IZObject> session;
        session.Attach(ZObjectFactory::CreateObject(ZObjectType_PlaybenchSession, 0));
        session->SetName(L"S");
        session->SetGuid(SessionGuid(L"{00000000-0000-0000-0000-0000000000A5}"));
        return session;
    }
    static IZPlaybenchSession& AsSession(const CSmartPtr<IZObject>& in_session)
    {
        return *dynamic_cast<IZPlaybenchSession*>(in_session.Get());
    }
    std::string Save(IPersistable* in_pObject)
    {
        PersistResult result = PersistResult::Failed;
        std::string text = FlatSessionText(SaveWith(*m_pSessions, in_pObject, result));
        EXPECT_EQ(PersistResult::Ok, result) << text;
        return text;
    }
    PersistResult Load(const std::string& in_xml, CSmartPtr<IZObject>& out_session)
    {
        htest::MemoryDocument doc(in_xml);
        CSmartPtr<IPersistable> loaded;
        const PersistResult result = PersistXml::CreateAndLoad(*m_pSessions, &doc, 0, loaded);
        out_session = dynamic_cast<IZObject*>(loaded.Get());
        return result;
    }
    static std::string WithValue(const char* in_szValue)
    {
        return std::string("<PlaybenchSession Name=\"S\" ID=\"{00000000-0000-0000-0000-0000000000A6}\">"
                           "<RTPCValueList ShowAll=\"false\"><RTPCValue><GameParameterRef Name=\"Distance\" ID=\"") +
               htest::Narrow(kParameterId) + "\"/><Value>" + in_szValue +
               "</Value></RTPCValue></RTPCValueList></PlaybenchSession>";
    }

    ZObjectFactory m_realObjects;
    IPersistHandler* m_pSessions = nullptr;
    IPersistHandler* m_pFolders = nullptr;
    CSmartPtr<IZObject> m_parameter;
};

TEST_F(SessionAndFolderTest, AnEmptySessionWritesThreeShowAllListsAndNoModules)
{
    CSmartPtr<IZObject> session = NewSession();
    EXPECT_EQ("<PlaybenchSession Name=\"S\" ID=\"{00000000-0000-0000-0000-0000000000A5}\">"
              "<RTPCValueList ShowAll=\"true\"/><CurrentStateList ShowAll=\"true\"/>"
              "<CurrentSwitchList ShowAll=\"true\"/></PlaybenchSession>",
              Save(session.Get()));
}

TEST_F(SessionAndFolderTest, ModulesAndValuesComeBackWhereTheyWere)
{
    CSmartPtr<IZObject> session = NewSession();
    AsSession(session).AddModule(ModulePosition{-5, 7}, SessionGuid(L"{00000000-0000-0000-0000-0000000000C1}"),
                                 L"Shot", SessionGuid(L"{00000000-0000-0000-0000-0000000000C2}"));
    AsSession(session).AddModule(ModulePosition{0, 0}, SessionGuid(L"{00000000-0000-0000-0000-0000000000C3}"),
                                 L"Step", GUID{});
    AsSession(session).SetGameParameterValue(SessionGuid(kParameterId), L"Distance", 0.1);
    const std::string saved = Save(session.Get());
    EXPECT_NE(std::string::npos, saved.find("<Position X=\"-5\" Y=\"7\"/>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<Value>" + htest::Narrow(PersistXml::NumberToText(0.1)) + "</Value>"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("WorkUnitID=\"{00000000-0000-0000-0000-0000000000C2}\"")) << saved;

    session->Delete();
    session = nullptr;
    CSmartPtr<IZObject> loaded;
    ASSERT_EQ(PersistResult::Ok, Load(saved, loaded));
    const PlaybenchModule* pModule = AsSession(loaded).GetModule(ModulePosition{-5, 7});
    ASSERT_NE(nullptr, pModule);
    EXPECT_EQ("Shot", htest::Narrow(pModule->reference->GetTargetName()));
    std::vector<IZPlaybenchSession::GameParameterValueEntry> values;
    AsSession(loaded).GetGameParameterValues(values);
    ASSERT_EQ(1u, values.size());
    EXPECT_EQ(0.1, values[0].value);
    EXPECT_EQ(saved, Save(loaded.Get()));
    loaded->Delete();
}

TEST_F(SessionAndFolderTest, ValuesReadTheLeadingNumberAndRefuseText)
{
    for (const auto& [szText, expected] :
         std::vector<std::pair<const char*, double>>{{"12abc", 12.0}, {"1E+20", 1e20}, {"-3", -3.0}})
    {
        CSmartPtr<IZObject> loaded;
        ASSERT_EQ(PersistResult::Ok, Load(WithValue(szText), loaded)) << szText;
        std::vector<IZPlaybenchSession::GameParameterValueEntry> values;
        AsSession(loaded).GetGameParameterValues(values);
        ASSERT_EQ(1u, values.size()) << szText;
        EXPECT_EQ(expected, values[0].value) << szText;
        loaded->Delete();
    }
    for (const char* szText : {"", "abc"})
    {
        CSmartPtr<IZObject> loaded;
        EXPECT_EQ(PersistResult::Failed, Load(WithValue(szText), loaded)) << szText;
        if (loaded)
            loaded->Delete();
    }
}

TEST_F(SessionAndFolderTest, SessionListsNeedASessionAndFoldersAFolder)
{
    CSmartPtr<IZObject> thing;
    thing.Attach(m_factory.CreatePersistable(L"Thing", 0));
    htest::MemoryDocument sessionDoc("<PlaybenchSession Name=\"S\" ID=\"{00000000-0000-0000-0000-0000000000A7}\">"
                                     "<ModuleList/></PlaybenchSession>");
    EXPECT_EQ(PersistResult::InvalidObject, m_pSessions->Load(thing.Get(), &sessionDoc));
    htest::MemoryDocument folderDoc("<Folder Name=\"F\" ID=\"{00000000-0000-0000-0000-0000000000A8}\"/>");
    CSmartPtr<IZObject> other;
    other.Attach(m_factory.CreatePersistable(L"Thing", 0));
    EXPECT_EQ(PersistResult::InvalidObject, m_pFolders->Load(other.Get(), &folderDoc));
}

TEST_F(SessionAndFolderTest, AFolderTakesTheCategoryBeingLoaded)
{
    m_project.m_loadingCategory = ZObjectCategories::Events;
    htest::MemoryDocument doc("<Folder Name=\"F\" ID=\"{00000000-0000-0000-0000-0000000000A9}\"><ChildrenList/></Folder>");
    CSmartPtr<IPersistable> loaded;
    ASSERT_EQ(PersistResult::Ok, PersistXml::CreateAndLoad(*m_pFolders, &doc, 0, loaded));
    auto* pFolder = dynamic_cast<IZVirtualFolder*>(loaded.Get());
    ASSERT_NE(nullptr, pFolder);
    EXPECT_EQ(ZObjectCategories::Events, pFolder->GetCategory());
    dynamic_cast<IZObject*>(loaded.Get())->Delete();
}
} // namespace
