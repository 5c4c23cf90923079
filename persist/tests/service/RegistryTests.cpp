#include <gtest/gtest.h>

#include "common/PersistTestDoubles.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "persist/service/DocumentType.h"
#include "persist/service/PersistableFactoryRegistry.h"

using ptest::TestHandler;

TEST(DocumentType, TextsAreExactBothWays)
{
    const struct
    {
        const char* text;
        Persist::DocumentType type;
    } rows[] = {
        {"Project", Persist::DocumentType_Project},
        {"UserProjectSettings", Persist::DocumentType_UserProjectSettings},
        {"UserPreferences", Persist::DocumentType_UserPreferences},
        {"WorkUnit", Persist::DocumentType_WorkUnit},
        {"Preset", Persist::DocumentType_Preset},
        {"Package", Persist::DocumentType_Package},
        {"MediaIDs", Persist::DocumentType_MediaIDs},
    };
    std::uint32_t expected = 1;
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.type, expected++);
        EXPECT_EQ(Persist::DocumentTypeFromText(row.text), row.type) << row.text;
        EXPECT_EQ(std::wstring(Persist::DocumentTypeToText(row.type)), za::Utf8ToWide(row.text));
    }
    for (const char* other : {"workunit", "Projects", "Project ", "MediaIds", "", "Unknown"})
        EXPECT_EQ(Persist::DocumentTypeFromText(other), Persist::DocumentType_Unknown) << other;
    EXPECT_EQ(Persist::DocumentTypeFromText(nullptr), Persist::DocumentType_Unknown);
    EXPECT_TRUE(Persist::DocumentTypeToText(Persist::DocumentType_Unknown).empty());
    EXPECT_TRUE(Persist::DocumentTypeToText(static_cast<Persist::DocumentType>(8)).empty());
    EXPECT_TRUE(Persist::DocumentTypeToText(static_cast<Persist::DocumentType>(0xFFFFFFFFu)).empty());
}

TEST(PersistHandlerRegistry, KeepsTheFirstAndMatchesNamesExactly)
{
    PersistHandlerRegistry registry;
    TestHandler first("WorkUnit");
    TestHandler second("WorkUnit");
    TestHandler curve("Curve");
    registry.RegisterHandler(nullptr);
    registry.RegisterHandler(&first);
    registry.RegisterHandler(&second);
    registry.RegisterHandler(&curve);

    EXPECT_EQ(registry.FindHandler(ROString("WorkUnit")), &first);
    EXPECT_EQ(registry.FindHandler(ROString("Curve")), &curve);
    EXPECT_EQ(registry.FindHandler(ROString("workunit")), nullptr);
    EXPECT_EQ(registry.FindHandler(ROString("WorkUnit ")), nullptr);
    EXPECT_EQ(registry.FindHandler(ROString()), nullptr);

    // Unregistering goes by name, whichever handler holds it; the handler itself stays alive.
    registry.UnregisterHandler(nullptr);
    registry.UnregisterHandler(&second);
    EXPECT_EQ(registry.FindHandler(ROString("WorkUnit")), nullptr);
    EXPECT_EQ(registry.FindHandler(ROString("Curve")), &curve);
    EXPECT_STREQ(first.GetElementName(), "WorkUnit");
    registry.Clear();
    EXPECT_TRUE(registry.IsEmpty());
}

// A document's element names are looked up as text; every answer must be the interned look-up's,
// through every change to the registry.
TEST(PersistHandlerRegistry, Utf8NamesFindWhatTheirInternedFormFinds)
{
    PersistHandlerRegistry registry;
    TestHandler workUnit("WorkUnit");
    TestHandler other("WorkUnit");
    TestHandler umlaut("Kl\xC3\xA4nge");
    TestHandler illFormed("Odd\xFF");
    TestHandler empty("");
    const char* const probes[] = {"WorkUnit", "workunit", "WorkUnit ",       "Work", "Kl\xC3\xA4nge",
                                  "Klange",   "Odd\xFF",  "Odd\xEF\xBF\xBD", "",     "Unregistered"};
    const auto expectInStep = [&](const char* in_step)
    {
        SCOPED_TRACE(in_step);
        for (const char* name : probes)
            EXPECT_EQ(registry.FindHandlerUtf8(name), registry.FindHandler(ROString(name))) << name;
        EXPECT_EQ(registry.FindHandlerUtf8(nullptr), registry.FindHandler(ROString(nullptr)));
    };

    expectInStep("empty registry");
    for (TestHandler* pHandler : {&workUnit, &other, &umlaut, &illFormed, &empty})
        registry.RegisterHandler(pHandler);
    expectInStep("registered");
    EXPECT_EQ(registry.FindHandlerUtf8("WorkUnit"), &workUnit);
    EXPECT_EQ(registry.FindHandlerUtf8("Kl\xC3\xA4nge"), &umlaut);
    EXPECT_EQ(registry.FindHandlerUtf8("Odd\xFF"), &illFormed);
    EXPECT_EQ(registry.FindHandlerUtf8(nullptr), &empty);
    EXPECT_EQ(registry.FindHandlerUtf8("Odd\xEF\xBF\xBD"), nullptr);

    // Unregistering the second handler removes the first's entry under their shared name.
    registry.UnregisterHandler(&other);
    registry.UnregisterHandler(&empty);
    expectInStep("unregistered");
    EXPECT_EQ(registry.FindHandlerUtf8("WorkUnit"), nullptr);
    EXPECT_EQ(registry.FindHandlerUtf8(""), nullptr);
    registry.RegisterHandler(&other);
    expectInStep("registered again");
    EXPECT_EQ(registry.FindHandlerUtf8("WorkUnit"), &other);

    registry.Clear();
    expectInStep("cleared");
    EXPECT_EQ(registry.FindHandlerUtf8("Kl\xC3\xA4nge"), nullptr);
    registry.RegisterHandler(&umlaut);
    expectInStep("registered after clearing");
    EXPECT_EQ(registry.FindHandlerUtf8("Kl\xC3\xA4nge"), &umlaut);
}

namespace
{
class CountingFactory : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>& in_name, std::uint32_t in_flags) override
    {
        m_names.push_back(std::wstring(in_name));
        m_flags = in_flags;
        return m_factory.CreatePersistable(in_name, in_flags);
    }
    ZObjectFactory m_factory;
    std::vector<std::wstring> m_names;
    std::uint32_t m_flags = 0;
};
} // namespace

TEST(PersistableFactoryRegistry, KeepsTheFirstAndCreatesThroughIt)
{
    PersistableFactoryRegistry registry;
    CountingFactory first;
    CountingFactory second;
    EXPECT_TRUE(registry.RegisterFactory(L"WorkUnit", &first));
    EXPECT_FALSE(registry.RegisterFactory(L"WorkUnit", &second));
    EXPECT_TRUE(registry.RegisterFactory(L"Sound", &second));

    CSmartPtr<IPersistable> created;
    created.Attach(registry.CreatePersistable(L"WorkUnit", 0));
    ASSERT_TRUE(created);
    EXPECT_EQ(std::wstring(created->GetTypeName()), L"WorkUnit");
    EXPECT_EQ(first.m_names, std::vector<std::wstring>{L"WorkUnit"});
    EXPECT_TRUE(second.m_names.empty());

    EXPECT_EQ(registry.CreatePersistable(L"workunit", 0), nullptr);
    EXPECT_EQ(registry.CreatePersistable(L"Unregistered", 0), nullptr);

    registry.UnregisterFactory(L"WorkUnit");
    registry.UnregisterFactory(L"Never");
    EXPECT_EQ(registry.CreatePersistable(L"WorkUnit", 0), nullptr);
    EXPECT_TRUE(registry.RegisterFactory(L"WorkUnit", &second));
}

// Element names are looked up as the document holds them; the outcome is that of their wide
// form, ill-formed text (whose wide form holds U+FFFD) included.
TEST(PersistableFactoryRegistry, Utf8NamesFindWhatTheirWideFormFinds)
{
    // Builds a folder for any name, so that every name that reaches it shows.
    class AnyNameFactory : public IPersistableFactory
    {
    public:
        IZObject* CreatePersistable(const CStdStr<wchar_t>& in_name, std::uint32_t in_flags) override
        {
            m_names.push_back(std::wstring(in_name));
            return ZObjectFactory::CreateObject(ZObjectType_Folder, in_flags);
        }
        std::vector<std::wstring> m_names;
    };
    PersistableFactoryRegistry registry;
    AnyNameFactory factory;
    const std::wstring unpaired = std::wstring(L"Odd") + static_cast<wchar_t>(0xD800);
    for (const std::wstring& name : {std::wstring(L"Sound"), std::wstring(L"Kl\u00E4nge"), std::wstring(L"\uFFFD"), unpaired})
        EXPECT_TRUE(registry.RegisterFactory(name, &factory));

    const struct
    {
        const char* utf8;
        const wchar_t* created; // null: nothing is created
    } rows[] = {
        {"Sound", L"Sound"},
        {"Kl\xC3\xA4nge", L"Kl\u00E4nge"},
        {"\xEF\xBF\xBD", L"\uFFFD"},
        {"\xFF", L"\uFFFD"},            // ill-formed: its wide form is U+FFFD
        {"Odd\xED\xA0\x80", nullptr}, // an encoded surrogate never reaches an unpaired one
        {"sound", nullptr},
        {"Sound ", nullptr},
        {"", nullptr},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.utf8);
        factory.m_names.clear();
        CSmartPtr<IPersistable> created;
        created.Attach(registry.CreatePersistableUtf8(row.utf8, 0));
        CSmartPtr<IPersistable> createdWide;
        createdWide.Attach(registry.CreatePersistable(CStdStr<wchar_t>(za::Utf8ToWide(row.utf8)), 0));
        EXPECT_EQ(static_cast<bool>(created), row.created != nullptr);
        EXPECT_EQ(static_cast<bool>(createdWide), row.created != nullptr);
        if (row.created)
        {
            EXPECT_EQ(factory.m_names, (std::vector<std::wstring>{row.created, row.created}));
        }
    }
    EXPECT_EQ(registry.CreatePersistableUtf8(nullptr, 0), nullptr);

    registry.UnregisterFactory(L"Kl\u00E4nge");
    EXPECT_EQ(registry.CreatePersistableUtf8("Kl\xC3\xA4nge", 0), nullptr);
    registry.UnregisterFactory(unpaired);
    EXPECT_TRUE(registry.RegisterFactory(unpaired, &factory));
}
