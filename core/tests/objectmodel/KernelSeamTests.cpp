// Each owner answers the kernel through its own slot or through the registry; installing one
// owner's answers leaves every other owner's in place.
#include "core/objectmodel/KernelSeam.h"

#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ClassInformation.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/ObjectLoadLog.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/services/IUiHost.h"

namespace
{
const GUID kSeamP1 = ktest::MakeGuid(0x1001);

struct OnePlatform : IProjectPlatforms
{
    std::vector<GUID> GetPlatformList() const override { return {kSeamP1}; }
};

struct NamedClasses : IDefaultValueSets
{
    CStdStr<wchar_t> GetClassName(std::uint32_t) const override { return L"Named"; }
};

struct NoChildren : IClassInformation
{
    bool AllowsChildType(ZObjectType, ZObjectType) const override { return false; }
};

struct FlagsEverything : IPropertyDeclarations
{
    bool GetPropertyFlags(std::uint32_t, const ROString&, std::uint32_t& out_flags) const override
    {
        out_flags = 0x10;
        return true;
    }
};
} // namespace

TEST(KernelSeams, OwnersInstallIndependentlyAndPutBackWhatTheyFound)
{
    CSmartPtr<ZTestObject> object, child;
    object.Attach(new ZTestObject());
    child.Attach(new ZTestObject());
    std::uint32_t flags = 0;
    EXPECT_TRUE(Platforms::GetPlatformList().empty());
    EXPECT_TRUE(object->CanAddChild(child.Get()));

    OnePlatform platforms;
    NamedClasses defaults;
    NoChildren classes;
    FlagsEverything declarations;
    {
        KernelSeam<IProjectPlatforms>::Scoped p(platforms);
        KernelSeam<IDefaultValueSets>::Scoped d(defaults);
        KernelSeam<IClassInformation>::Scoped c(classes);
        {
            KernelSeam<IPropertyDeclarations>::Scoped f(declarations);
            // Every owner installed so far still answers.
            EXPECT_EQ(Platforms::GetPlatformList(), std::vector<GUID>{kSeamP1});
            EXPECT_EQ(KernelSeam<IDefaultValueSets>::Get().GetClassName(7), CStdStr<wchar_t>(L"Named"));
            EXPECT_TRUE(object->GetPropertyFlags(ROString("Anything"), flags));
            EXPECT_FALSE(object->CanAddChild(child.Get()));
        }
        EXPECT_FALSE(object->GetPropertyFlags(ROString("Anything"), flags));
        EXPECT_EQ(Platforms::GetPlatformList(), std::vector<GUID>{kSeamP1});
    }
    EXPECT_TRUE(Platforms::GetPlatformList().empty());
    EXPECT_TRUE(KernelSeam<IDefaultValueSets>::Get().GetClassName(7).empty());
}

TEST(KernelSeams, RegistryOwnersAnswerNeutrallyWhenNotServed)
{
    // No registry at all.
    EXPECT_FALSE(ObjectLoadLog::IsLogging());
    EXPECT_FALSE(UiHostCalls::RunOnMainThread([] { FAIL() << "ran without a host"; }, false));

    // A registry whose service under the id is of another kind.
    ktest::TestServiceProvider services;
    ktest::TestService other;
    services.Serve(ServiceId::ProjectLoadLogger, &other);
    services.Serve(ServiceId::UiHost, &other);
    EXPECT_FALSE(ObjectLoadLog::IsLogging());
    EXPECT_FALSE(UiHostCalls::RunOnMainThread([] { FAIL() << "ran without a host"; }, false));

    // Served: the doubles answer.
    ktest::TestLoadLogger logger;
    ktest::TestUiHost host;
    host.m_bDefer = true;
    services.Serve(ServiceId::ProjectLoadLogger, &logger);
    services.Serve(ServiceId::UiHost, &host);
    EXPECT_TRUE(ObjectLoadLog::IsLogging());
    int runs = 0;
    EXPECT_TRUE(UiHostCalls::RunOnMainThread([&runs] { ++runs; }, false));
    ASSERT_EQ(host.m_deferred.size(), 1u);
    host.m_deferred.front()();
    EXPECT_EQ(runs, 1);
    UiHostCalls::ShowMessage(L"text", L"caption");
    EXPECT_EQ(host.m_messages, std::vector<std::string>{"caption: text"});
}
