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
