// The host function tables offered to container plug-ins, called the way a
// plug-in calls them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "base/data/DvVariant.h"
#include "base/data/XmlReader.h"
#include "common/HostDoubles.h"
#include "pluginloader/IPluginHostObjectMedia.h"
#include "pluginloader/IPluginHostObjectStore.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/PluginNewDataWriterInterface.h"
#include "pluginloader/PluginNewHostInterface.h"
#include "pluginloader/PluginNewHostUndoManagerInterface.h"
#include "pluginloader/PluginNewXmlInterface.h"
#include "pluginloader/bridges/PluginNewUndoBridges.h"

using DV::ZorrinAuthoringAPI::DvVariant;

namespace
{
void* AddressOf(dv_zorrin_plugin_cpp_base_instance* in_pObject)
{
    return in_pObject;
}

TEST(HostTables, EachKindIsOneConstantTableOfVersionOne)
{
    struct Case
    {
        const dv_zorrin_plugin_base_interface* m_pV1;
        const void* m_pV2;
        const void* m_pGet;
        std::uint32_t m_uKind;
    } cases[] = {
        {&PluginNewHostInterface::GetCInterface(1)->m_head, PluginNewHostInterface::GetCInterface(2),
         static_cast<const dv_zorrin_plugin_host_v1*>(&PluginNewHostInterface::Get()), DvPluginKind_Host},
        {&IPluginHostObjectMedia::GetCInterface(1)->m_head, IPluginHostObjectMedia::GetCInterface(2),
         IPluginHostObjectMedia::GetInterface(), DvPluginKind_ObjectMedia},
        {&IPluginHostObjectStore::GetCInterface(1)->m_head, IPluginHostObjectStore::GetCInterface(0),
         IPluginHostObjectStore::GetInterface(), DvPluginKind_ObjectStore},
        {&IPluginHostPropertySet::GetCInterface(1)->m_head, IPluginHostPropertySet::GetCInterface(2),
         IPluginHostPropertySet::GetInterface(), DvPluginKind_PropertySet},
        {&PluginNewHostUndoManagerInterface::GetCInterface(1)->m_head, PluginNewHostUndoManagerInterface::GetCInterface(2),
         PluginNewHostUndoManagerInterface::Get(), DvPluginKind_UndoManager},
        {&PluginNewDataWriterInterface::GetCInterface(1)->m_head, PluginNewDataWriterInterface::GetCInterface(2),
         PluginNewDataWriterInterface::Get(), DvPluginKind_DataWriter},
        {&PluginNewXmlInterface::GetCInterface(1)->m_head, PluginNewXmlInterface::GetCInterface(2),
         PluginNewXmlInterface::Get(), DvPluginKind_Xml},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_uKind);
        EXPECT_EQ(c.m_pV1->m_kind, c.m_uKind);
        EXPECT_EQ(c.m_pV1->m_version, 1u);
        EXPECT_EQ(static_cast<const void*>(c.m_pV1), c.m_pGet);
        EXPECT_EQ(c.m_pV2, nullptr);
    }
    EXPECT_EQ(PluginNewUndoEventHostBridge::GetCInterface()->m_head.m_kind, DvPluginKind_UndoEvent);
}

TEST(HostTables, ObjectsCarryTheirDispatchPointerFirstAndTheCPartEightBytesOn)
{
    PluginNewHostInterface& host = PluginNewHostInterface::Get();
    EXPECT_EQ(reinterpret_cast<const char*>(static_cast<const dv_zorrin_plugin_host_v1*>(&host)),
              reinterpret_cast<const char*>(&host) + 8);

    test::FakePropertySet set;
    EXPECT_EQ(AddressOf(&set), static_cast<void*>(&set));
    EXPECT_EQ(DvPluginInstanceOf(&set), reinterpret_cast<char*>(&set) + 8);
    EXPECT_EQ(DvPluginObjectOf(DvPluginInstanceOf(&set)), static_cast<void*>(&set));
    EXPECT_EQ(DvPluginInstanceOf(nullptr), nullptr);
    EXPECT_EQ(DvPluginObjectOf(nullptr), nullptr);
}

TEST(HostTable, AnswersZeroWithoutExternalsAndForwardsOnceInstalled)
{
    const dv_zorrin_plugin_host_v1* pTable = PluginNewHostInterface::GetCInterface(1);
    PluginNewHostInterface::Get().SetExternals(nullptr);
    DvPluginGuid guid = test::MakeGuid(9);
    pTable->GetCurrentPlatform(&guid, pTable);
    EXPECT_EQ(guid, DvPluginGuid{});
    char* pszResult = reinterpret_cast<char*>(0x1);
    char* pszError = reinterpret_cast<char*>(0x2);
    pTable->ZaapiCall(pTable, "uri", "{}", "{}", nullptr, &pszResult, &pszError);
    EXPECT_EQ(pszResult, reinterpret_cast<char*>(0x1)) << "left as it was";
    EXPECT_EQ(pszError, reinterpret_cast<char*>(0x2));
    pTable->Reserved6();
    pTable->Reserved7();

    test::FakeExternals externals;
    PluginNewHostInterface::Get().SetExternals(&externals);
    pTable->GetCurrentPlatform(&guid, pTable);
    EXPECT_EQ(guid, externals.m_current);
    BasePlatformID base{};
    pTable->GetCurrentBasePlatform(&base, pTable);
    EXPECT_EQ(base, externals.m_base);
    pTable->GetDefaultNativeAuthoringPlaybackPlatform(&base, pTable);
    EXPECT_EQ(base, externals.m_native);
    pTable->GetAuthoringPlaybackPlatform(&guid, pTable);
    EXPECT_EQ(guid, externals.m_playback);
    pTable->ZaapiCall(pTable, "dv.zorrin.core.getInfo", "{\"a\":1}", "{}", nullptr, &pszResult, &pszError);
    EXPECT_EQ(externals.m_lastUri, "dv.zorrin.core.getInfo");
    EXPECT_EQ(externals.m_lastArgs, "{\"a\":1}");
    PluginNewHostInterface::Get().SetExternals(nullptr);

    test::FakeHost host;
    host.m_bCanRecordUndo = false;
    pTable->InternalDataChanged(AddressOf(&host), 12, false);
    EXPECT_FALSE(pTable->CanRecordUndo(AddressOf(&host)));
    ASSERT_EQ(host.m_changes.size(), 1u);
    EXPECT_EQ(host.m_changes[0], (std::pair<std::uint16_t, bool>{12, false}));
}

TEST(PropertySetTable, ConvertsNamesAndValuesAndLeavesAFailedReadUntouched)
{
    const dv_zorrin_plugin_host_property_set_v1* pTable = IPluginHostPropertySet::GetInterface();
    test::FakePropertySet set{5};
    void* pSet = AddressOf(&set);
    const DvPluginGuid platform = test::MakeGuid(2);
    set.SetValue(platform, ROString("Na\u00efme"), za::Variant(L"\u00fc\u2713"));

    DvVariant value(std::int32_t{77});
    ASSERT_TRUE(pTable->GetValue(pSet, &platform, "Na\u00efme", &value));
    EXPECT_EQ(value.GetType(), DvVariant::TypeString);
    EXPECT_STREQ(value.GetString(), "\u00fc\u2713");

    DvVariant untouched(std::int32_t{77});
    EXPECT_FALSE(pTable->GetValue(pSet, &platform, "Missing", &untouched));
    EXPECT_EQ(untouched.GetType(), DvVariant::TypeInt32);
    EXPECT_EQ(untouched.GetInt32(), 77);

    DvVariant guid;
    guid.SetGuid(test::MakeGuid(1));
    EXPECT_TRUE(pTable->SetValue(pSet, &platform, "Target", &guid));
    EXPECT_TRUE(set.Has("Target", platform));
    EXPECT_EQ(set.Value("Target", platform), za::Variant()) << "a GUID reaches the host as an empty value";

    EXPECT_TRUE(pTable->PropertyHasParamControl(pSet, "Gain"));
    EXPECT_FALSE(pTable->PropertyHasParamControl(pSet, "Mode"));
    EXPECT_EQ(pTable->GetID(pSet), &set.GetID());
}

TEST(ObjectStoreTable, PassesPropertySetsByObjectAddressAndCutsListNames)
{
    const dv_zorrin_plugin_host_object_store_v1* pTable = IPluginHostObjectStore::GetInterface();
    test::FakeObjectStore store;
    void* pStore = AddressOf(&store);

    void* pObject = pTable->CreateObject(pStore, "Band");
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(static_cast<test::FakePropertySet*>(DvPluginCppObject(pObject))->m_className, ROString("Band"));
    EXPECT_TRUE(pTable->InsertObjectAt(pStore, "LongListName", 0, pObject));
    EXPECT_EQ(pTable->GetObject(pStore, "LongListName", 0), pObject);
    EXPECT_EQ(pTable->GetObject(pStore, "LongListName", 1), nullptr);
    EXPECT_EQ(pTable->CountObjects(pStore, "LongListName"), 1u);
    EXPECT_EQ(pTable->CountLists(pStore), 1u);

    char buffer[8];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(pTable->ListNameAt(pStore, 0, buffer, 5), 12u);
    EXPECT_STREQ(buffer, "Long");
    EXPECT_EQ(buffer[5], '#');
    EXPECT_EQ(pTable->ListNameAt(pStore, 0, buffer, 0), 12u);
    EXPECT_STREQ(buffer, "Long") << "a size of 0 writes nothing";
    char large[32];
    EXPECT_EQ(pTable->ListNameAt(pStore, 0, large, sizeof(large)), 12u);
    EXPECT_STREQ(large, "LongListName");

    EXPECT_TRUE(pTable->RemoveObject(pStore, pObject));
    EXPECT_EQ(pTable->CountObjects(pStore, "LongListName"), 0u);
    EXPECT_TRUE(pTable->DeleteObject(pStore, pObject));
    EXPECT_TRUE(store.m_objects.empty());
}

TEST(ObjectMediaTable, ConvertsPathsAndCutsTextsAtWholeCharacters)
{
    const dv_zorrin_plugin_host_object_media_v1* pTable = IPluginHostObjectMedia::GetInterface();
    test::FakeObjectMedia media;
    void* pMedia = AddressOf(&media);

    EXPECT_TRUE(pTable->SetMediaSource(pMedia, "\xC3\xBC" "ber\xFF.wav", 0, true));
    ASSERT_EQ(media.m_files.size(), 1u);
    EXPECT_EQ(media.m_files[0], L"\u00fcber\uFFFD.wav");
    EXPECT_EQ(pTable->GetMediaSourceCount(pMedia), 1u);
    EXPECT_EQ(pTable->QueryMediaSource(pMedia, 2, 5), 2005u);
    EXPECT_EQ(pTable->MediaOperation(pMedia, 41), 42u);

    // "ü" needs two bytes: with room for 1 + 1 it is left out.
    char buffer[8];
    EXPECT_EQ(pTable->GetMediaSourceFileName(pMedia, buffer, 2, 0), 9u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(pTable->GetMediaSourceFileName(pMedia, buffer, 3, 0), 9u);
    EXPECT_STREQ(buffer, "\u00fc");

    char path[64];
    const DvPluginGuid platform = test::MakeGuid(4);
    EXPECT_EQ(pTable->GetOriginalMediaFolder(pMedia, path, sizeof(path)), 17u);
    EXPECT_STREQ(path, "Originals/Plugins");
    EXPECT_EQ(pTable->GetConvertedMediaFolder(pMedia, path, sizeof(path), &platform), 20u);
    EXPECT_STREQ(path, ".cache/Linux/Plugins");
    pTable->GetOriginalFilePath(pMedia, path, sizeof(path), 0);
    EXPECT_STREQ(path, "Originals/Plugins/\u00fcber\uFFFD.wav");
    pTable->GetConvertedFilePath(pMedia, path, sizeof(path), &platform, 0);
    EXPECT_STREQ(path, ".cache/Linux/Plugins/converted.wem");
}

TEST(XmlTable, ReaderTextsComeBackAsUtf8InPerThreadSlots)
{
    const dv_zorrin_plugin_xml_v1* pTable = PluginNewXmlInterface::Get();
    za::XmlReader reader("<R\u00f6ot a=\"\u00fc\" b=\"2\"><in>x</in></R\u00f6ot>", za::XmlReader::XmlSource_Text);
    void* pReader = static_cast<za::IXmlReader*>(&reader);
    ASSERT_TRUE(pTable->Read(pReader));
    EXPECT_EQ(pTable->GetNodeType(pReader), za::XmlNode_Element);
    EXPECT_STREQ(pTable->GetLocalName(pReader), "R\u00f6ot");

    const char* pszValue = nullptr;
    EXPECT_TRUE(pTable->GetAttribute(pReader, "a", &pszValue));
    EXPECT_STREQ(pszValue, "\u00fc");
    EXPECT_FALSE(pTable->GetAttribute(pReader, "missing", &pszValue));
    EXPECT_STREQ(pszValue, "");

    // A result made on another thread does not disturb this thread's result.
    const char* pszName = pTable->GetLocalName(pReader);
    std::string other;
    std::thread([&] {
        za::XmlReader second("<Other/>", za::XmlReader::XmlSource_Text);
        void* pSecond = static_cast<za::IXmlReader*>(&second);
        pTable->Read(pSecond);
        other = pTable->GetLocalName(pSecond);
    }).join();
    EXPECT_EQ(other, "Other");
    EXPECT_STREQ(pszName, "R\u00f6ot");

    const char* pszInner = nullptr;
    pTable->ReadInnerXml(pReader, &pszInner);
    EXPECT_STREQ(pszInner, "<in>x</in>");
}

TEST(XmlTable, WriterTextsAreConvertedToTheCoreForm)
{
    const dv_zorrin_plugin_xml_v1* pTable = PluginNewXmlInterface::Get();
    test::FakeXmlWriter writer;
    test::FakeXmlWriter other;
    void* pWriter = static_cast<za::IXmlWriter*>(&writer);
    EXPECT_TRUE(pTable->IsReady(pWriter));
    pTable->WriteStartElement(pWriter, "\u00c9l\u00e9ment", 1);
    pTable->WriteAttributeString(pWriter, "n\u00e4me", "v\u2713");
    pTable->WriteString(pWriter, "t");
    pTable->WriteCData(pWriter, "c");
    pTable->WriteRaw(pWriter, "r");
    pTable->WriteEndElement(pWriter);
    EXPECT_TRUE(pTable->Append(pWriter, static_cast<za::IXmlWriter*>(&other)));
    EXPECT_EQ(writer.m_log, (std::vector<std::string>{"<\u00c9l\u00e9ment", "n\u00e4me=v\u2713", "text:t", "cdata:c",
                                                      "raw:r", ">", "append"}));
}

TEST(DataWriterTable, ForwardsEachWriteToTheBankWriter)
{
    const dv_zorrin_plugin_data_writer_v1* pTable = PluginNewDataWriterInterface::Get();
    test::FakeBankWriter writer;
    void* pWriter = static_cast<za::host::IBankWriter*>(&writer);
    std::uint32_t written = 0;
    EXPECT_TRUE(pTable->WriteBytes(pWriter, "xy", 2, &written));
    EXPECT_EQ(written, 2u);
    pTable->WriteUtf16String(pWriter, u"\u00e9");
    pTable->WriteUtf8String(pWriter, "s");
    pTable->WriteBool(pWriter, false);
    pTable->WriteInt8(pWriter, -1);
    pTable->WriteInt16(pWriter, -2);
    pTable->WriteInt32(pWriter, -3);
    pTable->WriteInt64(pWriter, -4);
    pTable->WriteReal32(pWriter, 0.5f);
    pTable->WriteReal64(pWriter, 0.25);
    EXPECT_EQ(writer.m_log, (std::vector<std::string>{"bytes:xy", "utf16:\u00e9", "utf8:s", "bool:0", "i8:-1", "i16:-2",
                                                      "i32:-3", "i64:-4", "r32:0.500000", "r64:0.250000"}));
}
} // namespace
