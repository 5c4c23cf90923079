#include "core/services/ServiceProvider.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fs/NativePath.h"
#include "base/system/Library.h"
#include "base/system/SystemFolders.h"
#include "common/RecordingService.h"
#include "core/services/LibraryFunctionLoader.h"
#include "core/services/ServiceLibraries.h"
#include "core/services/ServicePresets.h"
#include "core/services/log/ILogCentral.h"

using zatest::RecordingService;

namespace
{
ServiceFactory Recording(std::vector<std::string>& io_journal, unsigned in_uId)
{
    return [&io_journal, in_uId] { return new RecordingService(io_journal, std::to_string(in_uId)); };
}

std::vector<std::string> Filter(const std::vector<std::string>& in_journal, const std::string& in_prefix)
{
    std::vector<std::string> out;
    for (const auto& line : in_journal)
        if (line.rfind(in_prefix, 0) == 0)
            out.push_back(line.substr(in_prefix.size()));
    return out;
}

const za::Path& TestLibrary()
{
    static const za::Path s_path(za::GetLibraryName(L"TestServiceLibrary"));
    return s_path;
}

// A new reference to a module of the test folder that the process already
// has loaded, or null. Opened by full path: a bare name is searched through
// the RUNPATH of dlopen's caller, which under a sanitizer is its runtime.
void* LoadedTestModule(const wchar_t* in_szStem)
{
    std::string native;
    const za::Path path = za::Path::Join({za::GetExecutablePath().GetParent(), za::GetLibraryName(in_szStem)});
    if (!za::NativePath::ToNative(path.c_str(), native))
        return nullptr;
    return ::dlopen(native.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

// Ends the registry's services however the test leaves, so that a failed
// assertion is not also reported as their leak.
struct TermOnExit
{
    ServiceProvider& m_provider;
    ~TermOnExit() { m_provider.Term(); }
};
} // namespace

TEST(ServiceProvider, CreatesInFixedOrderAndEndsInReverse)
{
    std::vector<std::string> journal;
    ServiceFactoryTable factories;
    for (unsigned uId : {138u, 105u, 121u, 103u, 110u})
        factories[uId] = Recording(journal, uId);
    std::vector<std::string> hooked;
    ServiceHookTable hooks;
    hooks[138] = [&](IServiceBase* in_pService) {
        EXPECT_NE(in_pService, nullptr);
        journal.push_back("hook 138");
    };

    {
        ServiceProvider provider;
        EXPECT_EQ(za::g_serviceProviderInstance, &provider);
        provider.Init({138, 105, 121, 103, 110}, factories, &hooks);

        EXPECT_EQ(Filter(journal, "init "), (std::vector<std::string>{"105", "103", "138", "110", "121"}));
        // The hook sees the service after creation and before its Init.
        auto hook = std::find(journal.begin(), journal.end(), "hook 138");
        ASSERT_NE(hook, journal.end());
        EXPECT_EQ(*(hook - 1), "create 138");
        EXPECT_EQ(*(hook + 1), "init 138");
        EXPECT_TRUE(provider.ProvidesService(121));
        EXPECT_FALSE(provider.ProvidesService(100));

        journal.clear();
        provider.Term();
        EXPECT_EQ(journal, (std::vector<std::string>{"term 121", "destroy 121", "term 110", "destroy 110", "term 138",
                                                     "destroy 138", "term 103", "destroy 103", "term 105",
                                                     "destroy 105"}));
        for (unsigned uId : ServiceProvider::GetAllServices())
            EXPECT_EQ(provider.GetService(uId), nullptr);
        journal.clear();
        provider.Term();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(za::g_serviceProviderInstance, nullptr);
}

TEST(ServiceProvider, OneObjectUnderTwoIdsStartsOnceAndEndsAtItsFirstId)
{
    std::vector<std::string> journal;
    IServiceBase* pShared = nullptr;
    ServiceFactory shared = [&]() -> IServiceBase* {
        if (!pShared)
            pShared = new RecordingService(journal, "ui");
        return pShared;
    };
    ServiceFactoryTable factories{{110, shared}, {154, shared}, {102, Recording(journal, 102)}};
    int hookCalls = 0;
    ServiceHookTable hooks{{110, [&](IServiceBase*) { ++hookCalls; }}, {154, [&](IServiceBase*) { ++hookCalls; }}};

    ServiceProvider provider;
    provider.Init({110, 154, 102}, factories, &hooks);
    EXPECT_EQ(provider.GetService(110), provider.GetService(154));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(Filter(journal, "init "), (std::vector<std::string>{"ui", "102"}));

    journal.clear();
    provider.Term();
    // 102 comes after 154 in the order; the shared object ends when 110 is reached.
    EXPECT_EQ(journal, (std::vector<std::string>{"term 102", "destroy 102", "term ui", "destroy ui"}));
}

TEST(ServiceProvider, SecondInitAddsOnlyWhatIsMissing)
{
    std::vector<std::string> journal;
    ServiceFactoryTable factories;
    for (unsigned uId : {105u, 103u, 138u, 121u, 101u})
        factories[uId] = Recording(journal, uId);

    ServiceProvider provider;
    provider.Init({138, 121}, factories);
    IServiceBase* pLog = provider.GetService(138);
    provider.Init({105, 103, 138, 121, 101}, factories);
    EXPECT_EQ(provider.GetService(138), pLog);
    EXPECT_EQ(Filter(journal, "init "), (std::vector<std::string>{"138", "121", "105", "103", "101"}));
    provider.Term();
}

TEST(ServiceProvider, IdsWithoutServiceStayUnserved)
{
    std::vector<std::string> journal;
    ServiceFactoryTable factories{
        {105, [] { return static_cast<IServiceBase*>(nullptr); }},
        {146, [] { return static_cast<IServiceBase*>(&OptionalServiceDummy::Instance()); }},
        {103, ServiceFactory()}, // empty factory: never called
        {999, Recording(journal, 999)}, // not in the creation order: never created
        {138, Recording(journal, 138)},
    };
    ServiceProvider provider;
    // 100 has no factory at all.
    provider.Init({105, 146, 103, 100, 999, 138}, factories);
    for (unsigned uId : {105u, 146u, 103u, 100u, 999u})
    {
        EXPECT_FALSE(provider.ProvidesService(uId)) << uId;
        EXPECT_EQ(provider.GetService(uId), nullptr) << uId;
    }
    EXPECT_TRUE(provider.ProvidesService(138));
    EXPECT_EQ(Filter(journal, "create "), (std::vector<std::string>{"138"}));
    provider.Term();
}

TEST(ServiceProvider, CreationOrderAndPresets)
{
    const std::vector<unsigned>& order = ServiceProvider::GetCreationOrder();
    const std::set<unsigned> all = ServiceProvider::GetAllServices();
    EXPECT_EQ(order.size(), 46u);
    EXPECT_EQ(all.size(), 46u);
    EXPECT_EQ(order.front(), 105u);
    EXPECT_EQ(order[7], 138u);
    EXPECT_EQ(order.back(), 153u);
    for (unsigned uId : all)
    {
        EXPECT_GE(uId, 100u);
        EXPECT_LE(uId, 155u);
    }
    for (const std::set<unsigned>* pPreset :
         {&ServicePresets::TOOL, &ServicePresets::MONITORING, &ServicePresets::GRAPHICAL, &ServicePresets::CONSOLE,
          &ServicePresets::CONSOLE_ZAAPI_ARGS_PARSE, &ServicePresets::CONSOLE_ZAAPI_SERVER})
        EXPECT_TRUE(std::includes(all.begin(), all.end(), pPreset->begin(), pPreset->end()));
    EXPECT_EQ(ServicePresets::TOOL.size(), 12u);
    EXPECT_EQ(ServicePresets::CONSOLE.size(), 23u);
    EXPECT_EQ(ServicePresets::GRAPHICAL.size(), 12u);
}

TEST(ServiceProvider, GraphicalModeMergesTheUiSupportLibrary)
{
    ServiceProvider provider(za::Path(za::GetLibraryName(L"TestUiSupport")));
    TermOnExit term{provider};
    provider.Init(ServiceProvider::Graphical, {110, 154, 102});
    ASSERT_TRUE(provider.ProvidesService(110));
    EXPECT_EQ(provider.GetService(110), provider.GetService(154));
    EXPECT_TRUE(provider.ProvidesService(102));

    void* hUi = LoadedTestModule(L"TestUiSupport");
    ASSERT_NE(hUi, nullptr);
    auto* pInits = reinterpret_cast<int (*)()>(::dlsym(hUi, "TestUiSharedInitCount"));
    auto* pFormats = reinterpret_cast<int (*)()>(::dlsym(hUi, "TestUiClipboardFormatCount"));
    if (pInits && pFormats)
    {
        EXPECT_EQ(pInits(), 1);
        EXPECT_EQ(pFormats(), 1);
        provider.Term();
        EXPECT_EQ(provider.GetService(110), nullptr);
        // The shared object went with its last id; nothing of the library's outlives Term.
        EXPECT_EQ(pInits(), -1);
        EXPECT_EQ(pFormats(), 0);
    }
    else
        ADD_FAILURE() << "TestUiSupport lacks its counters";
    ::dlclose(hUi);
}

TEST(ServiceProvider, GraphicalModeWithoutUsableUiSupportLibraryCreatesNothing)
{
    // Missing library, and a library without MergeServices.
    for (const wchar_t* szLibrary : {L"NoSuchUiSupport", L"TestServiceLibrary"})
    {
        std::vector<std::string> journal;
        ServiceProvider provider(za::Path(za::GetLibraryName(szLibrary)));
        provider.Init(ServiceProvider::Graphical, {105, 138});
        EXPECT_FALSE(provider.ProvidesService(138)) << szLibrary;
        provider.Init(static_cast<ServiceProvider::Mode>(7), {138});
        EXPECT_FALSE(provider.ProvidesService(138));
        provider.Term();
    }
}

TEST(ServiceProvider, ConsoleModeKeepsTheCoreTable)
{
    ServiceProvider provider(za::Path(za::GetLibraryName(L"TestUiSupport")));
    // 114 loads the UI support library, but its factories are not merged.
    TermOnExit term{provider};
    provider.Init(ServiceProvider::Console, {114, 154, 102});
    EXPECT_FALSE(provider.ProvidesService(154));
    EXPECT_FALSE(provider.ProvidesService(102));
    void* hUi = LoadedTestModule(L"TestUiSupport");
    EXPECT_NE(hUi, nullptr);
    if (hUi)
        ::dlclose(hUi);
    provider.Term();
}

TEST(ServiceProvider, OptionalLibraryServiceAbsentIsSkipped)
{
    const ServiceFactoryTable& core = ServiceProvider::GetCoreFactoryTable();
    ASSERT_EQ(core.count(146), 1u);
    EXPECT_EQ(core.at(146)(), &OptionalServiceDummy::Instance());
    EXPECT_FALSE(OptionalServiceDummy::Instance().Init());
    ServiceProvider provider;
    provider.Init({146, 127}, core);
    EXPECT_FALSE(provider.ProvidesService(146));
    EXPECT_FALSE(provider.ProvidesService(127));
    provider.Term();
}

TEST(ServiceProvider, CoreTableStartsTheCentralLog)
{
    ServiceProvider provider;
    provider.Init(ServiceProvider::Console, {138});
    ASSERT_TRUE(provider.ProvidesService(138));
    EXPECT_EQ(provider.GetService(138), static_cast<IServiceBase*>(ILogCentral::m_pInstance));
    provider.Term();
    EXPECT_EQ(ILogCentral::m_pInstance, nullptr);
}

TEST(LibraryFunctionLoader, LoadsAServiceModuleFromTheProgramFolderByName)
{
    LibraryFunctionLoaderT<CreateServiceFunction> create(TestLibrary(), "CreateTestService");
    ASSERT_TRUE(create.EnsureLoaded(false));
    auto* pFirst = create.Get();
    EXPECT_TRUE(create.EnsureLoaded(false));
    EXPECT_EQ(create.Get(), pFirst);

    ServiceFactoryTable factories{
        {123, [&] { return ServiceLibraries::CreateFromLibrary(create, TestLibrary(), "CreateTestService"); }}};
    ServiceProvider provider;
    TermOnExit term{provider};
    provider.Init({123}, factories);
    EXPECT_TRUE(provider.ProvidesService(123));

    void* hLibrary = LoadedTestModule(L"TestServiceLibrary");
    ASSERT_NE(hLibrary, nullptr);
    auto* pAlive = reinterpret_cast<int (*)()>(::dlsym(hLibrary, "TestServiceAliveCount"));
    if (pAlive)
    {
        EXPECT_EQ(pAlive(), 1);
        provider.Term();
        EXPECT_EQ(pAlive(), 0);
    }
    else
        ADD_FAILURE() << "TestServiceLibrary lacks its counter";
    ::dlclose(hLibrary);
}

TEST(LibraryFunctionLoader, MissingLibraryExportOrServiceGivesNoService)
{
    static const za::Path s_missing(za::GetLibraryName(L"NoSuchServiceLibrary"));
    LibraryFunctionLoaderT<CreateServiceFunction> noLibrary(s_missing, "CreateTestService");
    LibraryFunctionLoaderT<CreateServiceFunction> noExport(TestLibrary(), "CreateMissingService");
    LibraryFunctionLoaderT<CreateServiceFunction> nullExport(TestLibrary(), "CreateNullService");
    EXPECT_FALSE(noLibrary.EnsureLoaded(false));
    EXPECT_FALSE(noExport.EnsureLoaded(false));
    EXPECT_FALSE(noExport.EnsureLoaded(false));

    ServiceFactoryTable factories{
        {105, [&] { return ServiceLibraries::CreateFromLibrary(noLibrary, s_missing, "CreateTestService"); }},
        {103, [&] { return ServiceLibraries::CreateFromLibrary(noExport, TestLibrary(), "CreateMissingService"); }},
        {138, [&] { return ServiceLibraries::CreateFromLibrary(nullExport, TestLibrary(), "CreateNullService"); }}};
    ServiceProvider provider;
    provider.Init({105, 103, 138}, factories);
    EXPECT_FALSE(provider.ProvidesService(105));
    EXPECT_FALSE(provider.ProvidesService(103));
    EXPECT_FALSE(provider.ProvidesService(138));
    provider.Term();
}
