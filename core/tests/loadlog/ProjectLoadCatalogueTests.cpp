// The project-load catalogue, the filling of its templates, and the change marking of the
// objects a load repaired.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/objectmodel/ZTestObject.h"
#include "core/project/MarkLoadModifiedObjects.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/LogHelper.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"
#include "core/services/loadlog/ProjectLoadMessages.h"

using namespace ProjectLoadLogSubItems;

namespace
{
CSmartPtr<IProjectLoadLogger::ILogSubItem> Text(const wchar_t* in_szText)
{
    CSmartPtr<IProjectLoadLogger::ILogSubItem> pItem;
    pItem.Attach(new StringLogSubItem(in_szText));
    return pItem;
}

IProjectLoadLogger::SubItems Texts(std::initializer_list<const wchar_t*> in_texts)
{
    IProjectLoadLogger::SubItems items;
    for (const wchar_t* szText : in_texts)
        items.push_back(Text(szText));
    return items;
}

TEST(ProjectLoadMessages, CatalogueHoldsEveryIdOnceOnTheLoadChannel)
{
    const auto& all = ProjectLoadMessages::GetAll();
    ASSERT_EQ(180u, all.size());
    EXPECT_STREQ("ProjectDefaultAudioBusNotFound", all.front()->m_id.c_str());
    EXPECT_STREQ("UnloadedListElement", all.back()->m_id.c_str());
    std::set<std::string> ids;
    int messages = 0;
    int errors = 0;
    for (const LogCentralMessages::Definition* pDefinition : all)
    {
        ids.insert(pDefinition->m_id.c_str());
        EXPECT_EQ(ILogCentral::ProjectLoad, pDefinition->m_eChannel);
        EXPECT_FALSE(pDefinition->m_bFlag);
        EXPECT_FALSE(pDefinition->m_text.empty()) << pDefinition->m_id.c_str();
        EXPECT_EQ(pDefinition, LogCentralMessages::Find(pDefinition->m_id)) << pDefinition->m_id.c_str();
        messages += pDefinition->m_eSeverity == ILogCentral::Message;
        errors += pDefinition->m_eSeverity == ILogCentral::Error;
        // Every template with fields fills them; one without fields stays as it is.
        const CStdStr<wchar_t> filled =
            LogHelper::FormatLogMessage(*pDefinition, Texts({L"\x01", L"\x01", L"\x01", L"\x01", L"\x01"}));
        EXPECT_EQ(pDefinition->m_text.find(L'{') == CStdStr<wchar_t>::npos, filled == pDefinition->m_text)
            << pDefinition->m_id.c_str();
        EXPECT_EQ(CStdStr<wchar_t>::npos, filled.find(L'{')) << pDefinition->m_id.c_str();
    }
    EXPECT_EQ(180u, ids.size());
    EXPECT_EQ(5, messages);
    EXPECT_EQ(5, errors);
    EXPECT_EQ(ILogCentral::Error, ProjectLoadMessages::CantAccessConvertedFileID.m_eSeverity);
    EXPECT_EQ(ILogCentral::Message, ProjectLoadMessages::Migration_StepCompleted.m_eSeverity);
    EXPECT_EQ(ILogCentral::Warning, ProjectLoadMessages::InvalidEventAction.m_eSeverity);
    // The id is also used by bank generation; the project-load definition registers first.
    EXPECT_EQ(&ProjectLoadMessages::InvalidEventAction, LogCentralMessages::Find(ROString("InvalidEventAction")));
}

TEST(LogHelper, FormatLogMessageFillsFieldsFromSubItems)
{
    using namespace ProjectLoadMessages;
    // No sub-items: every field becomes empty.
    EXPECT_EQ(CStdStr<wchar_t>(L" '' does not have an ID.  An ID has been assigned."),
              LogHelper::FormatLogMessage(UnidentifiedWorkUnit, {}));
    // A field used several times repeats its sub-item.
    EXPECT_EQ(CStdStr<wchar_t>(L"Switch container 'Steps' uses Switch 'Grass' as the default Switch, but Switch does not "
                               L"exist in Switch Group 'Surface'. This switch container's default Switch has been reset."),
              LogHelper::FormatLogMessage(SwitchContMissingDefaultSwitch,
                                          Texts({L"Steps", L"Switch", L"Grass", L"Switch Group", L"Surface"})));
    // Fields in another order than the sub-items, and sub-items beyond the sixth ignored.
    EXPECT_EQ(CStdStr<wchar_t>(L"Sound 'A' had multiple values for property 'Volume' on platform 'Linux'. Value '3' has "
                               L"been discarded."),
              LogHelper::FormatLogMessage(DuplicatePropertyValuePlatformSpecific,
                                          Texts({L"Sound", L"A", L"Volume", L"3", L"Linux", L"x", L"y"})));
    // A missing sub-item leaves its field empty; braces in sub-item texts stay as they are.
    EXPECT_EQ(CStdStr<wchar_t>(L"Event {1} has one or more invalid actions.  The actions have been removed."),
              LogHelper::FormatLogMessage(InvalidEventAction, Texts({L"{1}"})));
    // A line break inside a template is kept.
    EXPECT_NE(CStdStr<wchar_t>::npos,
              LogHelper::FormatLogMessage(SourceControlPluginNotAvailable, Texts({L"None"})).find(L"instead.\nTo verify"));
}

TEST(LogHelper, RefusedTemplateIsReturnedUnchanged)
{
    const LogCentralMessages::Definition broken(ROString("ProjectLoadTests_Broken"), ILogCentral::Warning,
                                                L"{0} has {9} and {", ILogCentral::ProjectLoad, false);
    EXPECT_EQ(CStdStr<wchar_t>(L"{0} has {9} and {"), LogHelper::FormatLogMessage(broken, Texts({L"x"})));
}

class MarkedObject : public ZTestObject
{
public:
    MarkedObject(const wchar_t* in_szName, IZObject* in_pParent, ZObjectType in_type = ZObjectType_Sound)
        : ZTestObject(in_type), m_name(in_szName), m_pParent(in_pParent)
    {
    }
    void MarkModified() override { ++m_marks; }
    const CStdStr<wchar_t>& GetName() const override { return m_name; }
    IZObject* GetParent() const override { return m_pParent; }

    CStdStr<wchar_t> m_name;
    IZObject* m_pParent;
    int m_marks = 0;
};

class FakeLoadLogger : public IServiceBase, public IProjectLoadLogger
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    const std::vector<LoggedItem>& GetLoggedItems() const override { return m_items; }
    std::vector<LoggedItem> m_items;
};

class OneServiceProvider : public za::IServiceProvider
{
public:
    explicit OneServiceProvider(IServiceBase* in_pService) : m_pService(in_pService) {}
    IServiceBase* GetService(unsigned in_uId) const override
    {
        return in_uId == ServiceId::ProjectLoadLogger ? m_pService : nullptr;
    }
    bool ProvidesService(unsigned in_uId) const override { return GetService(in_uId) != nullptr; }
    IServiceBase* m_pService;
};

CSmartPtr<IProjectLoadLogger::ILogSubItem> ObjectItem(IZObject* in_pObject, bool in_bModified)
{
    CSmartPtr<IProjectLoadLogger::ILogSubItem> pItem;
    pItem.Attach(new ZObjectLogSubItem(in_pObject, in_bModified));
    return pItem;
}

TEST(MarkLoadModifiedObjects, MarksOnlyFlaggedObjectSubItems)
{
    CSmartPtr<MarkedObject> pProject;
    pProject.Attach(new MarkedObject(L"Game", nullptr, ZObjectType_Project));
    CSmartPtr<MarkedObject> pWorkUnit;
    pWorkUnit.Attach(new MarkedObject(L"Actor-Mixer Hierarchy", pProject.Get(), ZObjectType_WorkUnit));
    CSmartPtr<MarkedObject> pRepaired;
    pRepaired.Attach(new MarkedObject(L"Step", pWorkUnit.Get()));
    CSmartPtr<MarkedObject> pMerelyNamed;
    pMerelyNamed.Attach(new MarkedObject(L"Other", pWorkUnit.Get()));

    FakeLoadLogger logger;
    logger.m_items.push_back({&ProjectLoadMessages::CurvePointMoved,
                              {ObjectItem(pRepaired.Get(), true), Text(L"Step"), ObjectItem(nullptr, true)}});
    logger.m_items.push_back({&ProjectLoadMessages::NameConflict,
                              {ObjectItem(pMerelyNamed.Get(), false), ObjectItem(pRepaired.Get(), true)}});

    // Without a registry nothing happens.
    za::IServiceProvider* pPrevious = za::g_serviceProviderInstance;
    za::g_serviceProviderInstance = nullptr;
    MarkLoadModifiedObjects();
    EXPECT_EQ(0, pRepaired->m_marks);

    OneServiceProvider provider(&logger);
    za::g_serviceProviderInstance = &provider;
    MarkLoadModifiedObjects();
    za::g_serviceProviderInstance = pPrevious;

    EXPECT_EQ(2, pRepaired->m_marks) << "once per flagged sub-item";
    EXPECT_EQ(0, pMerelyNamed->m_marks);
    EXPECT_EQ(0, pWorkUnit->m_marks);

    // The object sub-item's text is its path below the project.
    EXPECT_EQ(CStdStr<wchar_t>(L"\\Actor-Mixer Hierarchy\\Step"), ObjectItem(pRepaired.Get(), true)->GetString());
    EXPECT_EQ(CStdStr<wchar_t>(L"<UNKNOWN OBJECT>"), ObjectItem(nullptr, false)->GetString());
}
} // namespace
