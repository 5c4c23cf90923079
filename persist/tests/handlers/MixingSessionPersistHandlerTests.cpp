#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/common/TempDir.h"
#include "common/DocumentFileHelpers.h"
#include "common/ListTestDoubles.h"
#include "core/objects/mixing/IZMixingSession.h"
#include "persist/handlers/MixingSessionPersistHandler.h"

namespace
{
GUID MixingGuid(const wchar_t* in_szText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szText));
}

// Sessions are the real class, the handler the real one.
class MixingSessionHandlerTest : public ltest::ListHandlersTest
{
protected:
    MixingSessionHandlerTest()
    {
        m_pMixing = &m_scope.Add(new MixingSessionPersistHandler());
        m_scope.AddFactory(L"MixingSession", &m_realObjects);
    }

    static CSmartPtr<IZObject> NewMixingSession()
    {
        CSmartPtr<IZObject> session;
        session.Attach(ZObjectFactory::CreateObject(ZObjectType_MixingSession, 0));
        session->SetName(L"Desk");
        session->SetGuid(MixingGuid(L"{00000000-0000-0000-0000-0000000000D5}"));
        return session;
    }
    static IZMixingSession& AsMixing(const CSmartPtr<IZObject>& in_session)
    {
        return *dynamic_cast<IZMixingSession*>(in_session.Get());
    }
    // "name#id@workunit" per entry, in order.
    static std::vector<std::string> MixingEntries(const CSmartPtr<IZObject>& in_session)
    {
        std::vector<std::string> entries;
        for (const CSmartPtr<IObjectReference>& entry : AsMixing(in_session).GetObjects())
            entries.push_back(htest::Narrow(entry->GetTargetName()) + "#" + std::to_string(entry->GetTargetGuid().Data4[7]) +
                              "@" + std::to_string(entry->GetTargetWorkUnitGuid().Data4[7]));
        return entries;
    }
    std::string SaveMixing(IPersistable* in_pObject)
    {
        PersistResult result = PersistResult::Failed;
        std::string text = SaveWith(*m_pMixing, in_pObject, result);
        EXPECT_EQ(PersistResult::Ok, result) << text;
        std::erase_if(text, [](char in_char) { return in_char == '\n' || in_char == '\t'; });
        return text;
    }
    PersistResult LoadMixing(const std::string& in_content, CSmartPtr<IZObject>& out_session)
    {
        htest::MemoryDocument doc("<MixingSession Name=\"Desk\" ID=\"{00000000-0000-0000-0000-0000000000D6}\">" +
                                  in_content + "</MixingSession>");
        CSmartPtr<IPersistable> loaded;
        const PersistResult result = PersistXml::CreateAndLoad(*m_pMixing, &doc, 0, loaded);
        out_session = dynamic_cast<IZObject*>(loaded.Get());
        return result;
    }

    ZObjectFactory m_realObjects;
    IPersistHandler* m_pMixing = nullptr;
};

TEST_F(MixingSessionHandlerTest, AnEmptySessionWritesNoObjectList)
{
    CSmartPtr<IZObject> session = NewMixingSession();
    EXPECT_EQ("<MixingSession Name=\"Desk\" ID=\"{00000000-0000-0000-0000-0000000000D5}\"/>",
              SaveMixing(session.Get()));
}

// Three strips, one of them without work unit, go through a file (validated against the schema
// on reading) and come back in their order; the file is written again byte for byte.
TEST_F(MixingSessionHandlerTest, EntriesComeBackInTheirOrderAndTheFileIsWrittenAgainUnchanged)
{
    CSmartPtr<IZObject> session = NewMixingSession();
    session->SetNotes(L"Night mix");
    AsMixing(session).InsertObject(0, MixingGuid(L"{00000000-0000-0000-0000-000000000003}"), L"Music",
                                   MixingGuid(L"{00000000-0000-0000-0000-000000000009}"));
    AsMixing(session).InsertObject(0, MixingGuid(L"{00000000-0000-0000-0000-000000000001}"), L"Master", GUID{});
    AsMixing(session).InsertObject(1, MixingGuid(L"{00000000-0000-0000-0000-000000000002}"), L"Voices",
                                   MixingGuid(L"{00000000-0000-0000-0000-000000000008}"));
    const std::vector<std::string> order{"Master#1@0", "Voices#2@8", "Music#3@9"};
    ASSERT_EQ(order, MixingEntries(session));
    const std::string saved = SaveMixing(session.Get());
    EXPECT_NE(std::string::npos,
              saved.find("<ObjectRef Name=\"Master\" ID=\"{00000000-0000-0000-0000-000000000001}\"/>"))
        << saved;

    zatest::TempDir dir;
    const std::string file = dir.Sub("Default Work Unit.zwu");
    DocumentInfo info;
    info.Type = Persist::DocumentType_WorkUnit;
    info.ID = session->GetGuid();
    ptest::WriteDocument(file, info, "MixingSessions", session.Get());
    const std::string first = ptest::ReadFile(file);
    session->Delete();
    session = nullptr;

    CSmartPtr<IZObject> loaded = ptest::ReadOnlyObject(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(order, MixingEntries(loaded));
    EXPECT_EQ(saved, SaveMixing(loaded.Get()));
    ptest::WriteDocument(file, info, "MixingSessions", loaded.Get());
    EXPECT_EQ(first, ptest::ReadFile(file));
    loaded->Delete();
}

TEST_F(MixingSessionHandlerTest, ListsReadWhatTheyHoldAndEndAtTheirEndTag)
{
    const struct
    {
        const char* szContent;
        std::vector<std::string> entries;
    } cases[] = {
        {"<ObjectList/>", {}},
        {"<ObjectList></ObjectList>", {}},
        // An element of another name ends the entries and is passed over with the rest of the list.
        {"<ObjectList><ObjectRef Name=\"A\" ID=\"{00000000-0000-0000-0000-000000000001}\"/><Strip/>"
         "<ObjectRef Name=\"B\" ID=\"{00000000-0000-0000-0000-000000000002}\"/></ObjectList><Comment>c</Comment>",
         {"A#1@0"}},
    };
    for (const auto& testCase : cases)
    {
        CSmartPtr<IZObject> loaded;
        ASSERT_EQ(PersistResult::Ok, LoadMixing(testCase.szContent, loaded)) << testCase.szContent;
        EXPECT_EQ(testCase.entries, MixingEntries(loaded)) << testCase.szContent;
        loaded->Delete();
    }
    CSmartPtr<IZObject> loaded;
    LoadMixing("<ObjectList><Strip/><ObjectRef Name=\"C\" ID=\"{00000000-0000-0000-0000-000000000001}\"/></ObjectList>"
               "<Comment>after</Comment>",
               loaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ("after", htest::Narrow(loaded->GetNotes()));
    loaded->Delete();
}

TEST_F(MixingSessionHandlerTest, AnObjectListNeedsAMixingSession)
{
    CSmartPtr<IZObject> thing;
    thing.Attach(m_factory.CreatePersistable(L"Thing", 0));
    htest::MemoryDocument doc("<MixingSession Name=\"Desk\" ID=\"{00000000-0000-0000-0000-0000000000D7}\">"
                              "<ObjectList/></MixingSession>");
    EXPECT_EQ(PersistResult::InvalidObject, m_pMixing->Load(thing.Get(), &doc));
    EXPECT_EQ(PersistResult::InvalidObject,
              m_pMixing->SaveChildElement(L"ObjectList", thing.Get(), nullptr));
}
} // namespace
