// Conversion plug-ins of both interfaces driven through the core's bridges,
// and the property views and text sinks the bridges hand to plug-ins.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/audio/ByteOrder.h"
#include "base/system/Library.h"
#include "base/system/SystemFolders.h"
#include "common/ConversionDoubles.h"
#include "common/LoaderPluginIds.h"
#include "pluginloader/conversion/IPluginConversionBridge.h"
#include "pluginloader/conversion/IPluginConversionGUIBridge.h"
#include "pluginloader/conversion/PluginMediaConverterBridge.h"
#include "pluginloader/conversion/PropertyBridges.h"
#include "pluginloader/loader/PluginFile.h"

using namespace loadertest;
using DV::ZorrinAuthoringAPI::DvVariant;

namespace
{
CStdStr<wchar_t> ModulePath(const wchar_t* in_szName)
{
    return CStdStr<wchar_t>(za::GetExecutablePath().GetParent().c_str()) + L"/" +
           za::GetLibraryName(CStdStr<wchar_t>(in_szName));
}

za::PluginFile::ErrorReporter Ignore()
{
    return [](const ROString&, const CStdStr<wchar_t>&) {};
}

struct Conversion
{
    Conversion()
    {
        source.m_source = test::ScratchFolder::PathOf(folder.File("source.wav"));
        context.m_pSourceContext = &source;
        context.m_destinationFile = test::ScratchFolder::PathOf(destination);
        context.m_pFirstProperties = &first;
        context.m_pSecondProperties = &second;
        context.m_iResultFirst = 10;
        context.m_bResultSecond = false;
        context.m_iResultThird = 20;
    }
    test::ScratchFolder folder;
    std::string destination = folder.File("out.zem");
    test::FakeSourceContext source;
    test::FakeProperties first;
    test::FakeProperties second;
    test::RecordingProgress progress;
    test::TextSink errors;
    za::Plugin::ConversionContext context;
};

TEST(ConversionBridge, ContainerConversionGetsItsRecordAndHelpers)
{
    za::PluginFile file(ModulePath(L"LoaderContainerPlugin"), Ignore());
    Conversion c;
    c.first.m_values["Quality"] = za::Variant(std::int32_t(4));
    c.source.m_points = {{1, 2}};
    c.context.m_pProgress = &c.progress;
    c.context.m_pErrorSink = &c.errors;
    c.context.m_bNoDecode = true;

    std::unique_ptr<IPluginConversionBridge> pBridge(file.InstantiateConversion(k_uCompany, k_uConversion));
    ASSERT_NE(pBridge, nullptr);
    EXPECT_EQ(pBridge->ConvertFile(c.context), 1);
    // Results as the plug-in left them.
    EXPECT_EQ(c.context.m_iResultFirst, 11);
    EXPECT_TRUE(c.context.m_bResultSecond);
    EXPECT_EQ(c.context.m_iResultThird, 21);
    EXPECT_EQ(c.progress.m_calls, std::vector<std::wstring>{L"name:Converting"});
    EXPECT_EQ(c.errors.m_texts, std::vector<std::wstring>{L"warned"});

    // The destination went through the helpers: "RIFF", then the analysis chunk.
    const std::vector<std::uint8_t> bytes = test::ScratchFolder::Read(c.destination);
    ASSERT_EQ(bytes.size(), 4u + 24u + 6u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFFdvd ", 8), 0);
    EXPECT_EQ(za::bytes::LoadLE32(&bytes[8]), 22u);

    auto counter = [](const char* in_szName) {
        void* hModule = za::LoadPluginLibrary(za::Path(ModulePath(L"LoaderContainerPlugin")));
        auto pfn = reinterpret_cast<int (*)(const char*)>(za::priv::GetProcAddress(hModule, "LoaderPluginCounter"));
        const int iValue = pfn(in_szName);
        za::FreeLibrary(hModule);
        return iValue;
    };
    EXPECT_EQ(counter("convert.chunk"), 1);
    EXPECT_EQ(counter("convert.nodecode"), 1);
    EXPECT_EQ(counter("convert.types"), 3);
    EXPECT_EQ(counter("convert.source.ok"), 1);
    EXPECT_EQ(counter("convert.first"), 4);

    // Converted data: the plug-in's own handle, released through the plug-in.
    void* pHandle = nullptr;
    EXPECT_FALSE(pBridge->GetConvertedData(DvPluginGuid{}, BasePlatformID{}, L"missing", 1, pHandle));
    EXPECT_EQ(pHandle, nullptr);
    ASSERT_TRUE(pBridge->GetConvertedData(DvPluginGuid{}, BasePlatformID{}, L"Z:\\tmp\\x.zem", 9, pHandle));
    EXPECT_STREQ(*static_cast<const char* const*>(pHandle), "abc");
    EXPECT_EQ(counter("converted.handles"), 1);
    EXPECT_EQ(counter("converted.value"), 9);
    pBridge->ReleaseConvertedData(pHandle);
    EXPECT_EQ(counter("converted.handles"), 0);
    pBridge.reset();
    EXPECT_EQ(counter("live"), 0);

    // Without progress and sink the plug-in gets neither.
    Conversion bare;
    std::unique_ptr<IPluginConversionBridge> pAgain(file.InstantiateConversion(k_uCompany, k_uConversion));
    EXPECT_EQ(pAgain->ConvertFile(bare.context), 1);
}

TEST(ConversionBridge, ContainerConversionDialogEditsTheSettings)
{
    za::PluginFile file(ModulePath(L"LoaderContainerPlugin"), Ignore());
    std::unique_ptr<IPluginConversionGUIBridge> pBridge(file.InstantiateConversionGUI(k_uCompany, k_uConversion));
    ASSERT_NE(pBridge, nullptr);
    test::FakeProperties settings;
    settings.m_values["Quality"] = za::Variant(std::int32_t(4));
    EXPECT_EQ(pBridge->EditCustomProperties(nullptr, DvPluginGuid{}, settings), 42);
    EXPECT_EQ(settings.m_values["Quality"], za::Variant(std::int32_t(5)));
    // The conversion itself has no dialog entry in the backend list.
    EXPECT_EQ(file.InstantiateConversionGUI(k_uCompany, k_uEffect), nullptr);
}

TEST(ConversionBridge, OldConversionAcceptsOrRefusesTheSettings)
{
    za::PluginFile file(ModulePath(L"LoaderLegacyPlugin"), Ignore());
    struct Case
    {
        const char* m_szName;
        bool m_bAccept;
        std::int32_t m_iPluginResult;
        std::int32_t m_iExpected;
        bool m_bConverted;
    };
    const Case cases[] = {
        {"accepted", true, 1, 1, true},
        {"refused: nothing converted", false, 0, 2, false},
        {"failed", true, 2, 2, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_szName);
        Conversion c;
        c.context.m_pProgress = &c.progress;
        c.context.m_pErrorSink = &c.errors;
        // The plug-in's first view is the context's second one.
        c.second.m_values["Accept"] = za::Variant(test.m_bAccept);
        c.second.m_values["Result"] = za::Variant(test.m_iPluginResult);
        c.source.m_points = {{3, 4}, {5, 6}};
        std::unique_ptr<IPluginConversionBridge> pBridge(file.InstantiateConversion(k_uCompany, k_uLegacyConversion));
        ASSERT_NE(pBridge, nullptr);
        EXPECT_EQ(pBridge->ConvertFile(c.context), test.m_iExpected);
        if (!test.m_bConverted)
        {
            EXPECT_EQ(c.context.m_iResultFirst, 10);
            EXPECT_EQ(c.context.m_iResultThird, 20);
        }
        else if (test.m_iExpected == 2)
        {
            EXPECT_EQ(c.context.m_iResultFirst, 0);
            EXPECT_FALSE(c.context.m_bResultSecond);
            EXPECT_EQ(c.context.m_iResultThird, -1);
        }
        else
        {
            // The plug-in's envelope vector had one point: two were appended.
            EXPECT_EQ(c.context.m_iResultFirst, 5);
            EXPECT_TRUE(c.context.m_bResultSecond);
            EXPECT_EQ(c.context.m_iResultThird, 3);
        }
        EXPECT_EQ(c.progress.m_calls.empty(), !test.m_bConverted);
        EXPECT_EQ(c.errors.m_texts.empty(), !test.m_bConverted);
        if (test.m_bConverted)
        {
            EXPECT_EQ(c.errors.m_texts[0], L"legacy error");
        }
    }
}

TEST(ConversionBridge, OldConvertedDataAndDialog)
{
    za::PluginFile file(ModulePath(L"LoaderLegacyPlugin"), Ignore());
    std::unique_ptr<IPluginConversionBridge> pBridge(file.InstantiateConversion(k_uCompany, k_uLegacyConversion));
    ASSERT_NE(pBridge, nullptr);
    void* pHandle = nullptr;
    ASSERT_TRUE(pBridge->GetConvertedData(DvPluginGuid{}, BasePlatformID{}, L"Z:\\tmp\\a.zem", 4, pHandle));
    struct Record
    {
        const char* m_pData;
        std::uint32_t m_uSize;
        std::uint32_t m_uValue;
        void* m_pReserved;
    };
    const auto* pRecord = static_cast<const Record*>(pHandle);
    EXPECT_EQ(std::string(pRecord->m_pData, pRecord->m_uSize), "legacy");
    EXPECT_EQ(pRecord->m_uValue, 5u);
    EXPECT_EQ(pRecord->m_pReserved, nullptr);
    pBridge->ReleaseConvertedData(pHandle);

    std::unique_ptr<IPluginConversionGUIBridge> pDialog(file.InstantiateConversionGUI(k_uCompany, k_uLegacyConversion));
    ASSERT_NE(pDialog, nullptr);
    test::FakeProperties settings;
    settings.m_values["Quality"] = za::Variant(std::int32_t(1));
    EXPECT_EQ(pDialog->EditCustomProperties(nullptr, DvPluginGuid{}, settings), 7);
    EXPECT_EQ(settings.m_values["Quality"], za::Variant(std::int32_t(2)));
    EXPECT_EQ(file.InstantiateConversion(k_uCompany, 99), nullptr);
}

TEST(PropertyBridges, MissingPropertiesAndTexts)
{
    test::FakeProperties core;
    core.m_values["Rate"] = za::Variant(std::int32_t(3));

    DV::VARIANT value;
    value.vt = DV::VT_I4;
    value.lVal = 99;
    ReadOnlyPropertiesBridge readOnly(core);
    EXPECT_FALSE(readOnly.GetValue(u"Missing", value));
    EXPECT_EQ(value.vt, DV::VT_I4);   // untouched
    EXPECT_EQ(value.lVal, 99);
    ReadWritePropertiesBridge readWrite(core);
    EXPECT_FALSE(readWrite.GetValue(u"Missing", value));
    EXPECT_EQ(value.vt, DV::VT_EMPTY);
    ASSERT_TRUE(readWrite.GetValue(u"Rate", value));
    EXPECT_EQ(value.lVal, 3);

    DvVariant newValue(std::int32_t(5));
    ReadOnlyPropertiesNewBridge readOnlyNew(core);
    EXPECT_FALSE(readOnlyNew.GetValue("Missing", newValue));
    EXPECT_EQ(newValue.GetType(), DvVariant().GetType());
    ReadWritePropertiesNewBridge readWriteNew(core);
    EXPECT_TRUE(readWriteNew.SetValue("Rate", DvVariant(std::int32_t(8))));
    EXPECT_EQ(core.m_values["Rate"], za::Variant(std::int32_t(8)));

    test::TextSink sink;
    WriteStringBridge old(&sink);
    old.WriteString(u"whole", -1);
    old.WriteString(u"part of it", 4);
    WriteStringNewBridge container(&sink);
    container.WriteString("\xC3\xA9t\xC3\xA9", -1);
    container.WriteString("\xC3\xA9t\xC3\xA9", 2);
    EXPECT_EQ(sink.m_texts, (std::vector<std::wstring>{L"whole", L"part", L"\u00E9t\u00E9", L"\u00E9t"}));
    WriteStringBridge(nullptr).WriteString(u"dropped", -1);
    WriteStringNewBridge(nullptr).WriteString("dropped", -1);
    EXPECT_EQ(sink.m_texts.size(), 4u);
}
} // namespace

namespace
{
class FakeConverter : public DV::Zorrin::IPluginMediaConverter
{
public:
    std::int32_t ConvertFile(const DvPluginGuid& in_platform, const BasePlatformID&, const char16_t* in_pszSource,
                             const char16_t* in_pszDestination, std::uint32_t in_uFirst, std::uint32_t in_uSecond,
                             DV::Zorrin::IProgress* in_pProgress, DV::Zorrin::IWriteString* in_pErrors) override
    {
        m_source = in_pszSource;
        m_destination = in_pszDestination;
        m_uValues = in_uFirst * 100 + in_uSecond + in_platform.Data1 * 10000;
        m_bProgress = in_pProgress != nullptr;
        m_bErrors = in_pErrors != nullptr;
        if (in_pProgress != nullptr)
            in_pProgress->SetCurrentOperationName(u"converting");
        if (in_pErrors != nullptr)
            in_pErrors->WriteString(u"media error", -1);
        return 0;
    }
    std::uint32_t GetConversionSettingsId(const DvPluginGuid& in_platform, std::uint32_t in_uValue) override
    {
        return in_platform.Data1 + in_uValue;
    }
    std::u16string m_source;
    std::u16string m_destination;
    std::uint32_t m_uValues = 0;
    bool m_bProgress = true;
    bool m_bErrors = true;
};

TEST(MediaConverterBridge, OldConverterGetsNativePathsAndOnlyTheBridgesItNeeds)
{
    FakeConverter converter;
    PluginMediaConverterBridge bridge(converter);
    EXPECT_EQ(bridge.ConvertFile(DvPluginGuid{2}, BasePlatformID{}, L"Z:\\media\\in.wav", L"Z:\\media\\out.zem", 3, 4,
                                 nullptr, nullptr),
              0);
    EXPECT_EQ(converter.m_source, u"/media/in.wav");
    EXPECT_EQ(converter.m_destination, u"/media/out.zem");
    EXPECT_EQ(converter.m_uValues, 20304u);
    EXPECT_FALSE(converter.m_bProgress);
    EXPECT_FALSE(converter.m_bErrors);

    test::RecordingProgress progress;
    test::TextSink errors;
    bridge.ConvertFile(DvPluginGuid{}, BasePlatformID{}, L"a", L"b", 0, 0, &progress, &errors);
    EXPECT_EQ(progress.m_calls, std::vector<std::wstring>{L"name:converting"});
    EXPECT_EQ(errors.m_texts, std::vector<std::wstring>{L"media error"});
    EXPECT_EQ(bridge.GetConversionSettingsId(DvPluginGuid{5}, 6), 11u);
}
} // namespace
