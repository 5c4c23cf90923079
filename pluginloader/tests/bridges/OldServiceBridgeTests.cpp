// The service bridges an old-interface plug-in reaches its host through,
// where they differ from plain forwarding.
#include <gtest/gtest.h>

#include "base/data/XmlReader.h"
#include "common/HostDoubles.h"
#include "pluginloader/PluginNewHostInterface.h"
#include "pluginloader/bridges/PluginObjectMediaBridge.h"
#include "pluginloader/bridges/PluginObjectStoreBridge.h"
#include "pluginloader/bridges/PluginPropertySetBridge.h"
#include "pluginloader/bridges/PluginUndoManagerBridge.h"
#include "pluginloader/bridges/PluginXmlReaderBridge.h"
#include "pluginloader/bridges/PluginXmlWriterBridge.h"

namespace
{
TEST(PluginPropertySetBridge, AMissingValueLeavesTheCallersVariantAsItWas)
{
    test::FakeHost host;
    test::FakePropertySet set;
    PluginPropertySetBridge bridge(&host, &set);
    DV::VARIANT value;
    DV::VariantInit(&value);
    value.vt = DV::VT_I4;
    value.lVal = 123;
    EXPECT_FALSE(bridge.GetValue(DvPluginGuid{}, u"Missing", value));
    EXPECT_EQ(value.vt, DV::VT_I4);
    EXPECT_EQ(value.lVal, 123);

    EXPECT_EQ(bridge.GetUndoManager(), &PluginUndoManagerBridge::Get());
    EXPECT_EQ(&bridge.GetID(), &set.GetID());
    bridge.Reserved1();
    bridge.Reserved2();

    // Host platforms come from the externals, zero without them.
    PluginNewHostInterface::Get().SetExternals(nullptr);
    EXPECT_EQ(bridge.GetCurrentPlatform(), DvPluginGuid{});
    test::FakeExternals externals;
    PluginNewHostInterface::Get().SetExternals(&externals);
    EXPECT_EQ(bridge.GetCurrentBasePlatform(), externals.m_base);
    EXPECT_EQ(bridge.GetAuthoringPlaybackPlatform(), externals.m_playback);
    PluginNewHostInterface::Get().SetExternals(nullptr);
}

TEST(PluginObjectStoreBridge, OwnsTheBridgesItMakesForInnerObjects)
{
    test::FakeHost host;
    test::FakeObjectStore store;
    PluginObjectStoreBridge bridge(&host, &store);
    DV::Zorrin::IPluginPropertySet* pInner = bridge.CreateObject(u"Band");
    ASSERT_NE(pInner, nullptr);
    IPluginHostPropertySet* pHostInner = store.m_objects[0].get();
    EXPECT_EQ(pHostInner->GetBridge(), pInner);
    EXPECT_TRUE(pHostInner->OwnsBridge());
    EXPECT_TRUE(bridge.InsertObjectAt(u"B\u00e4nder", 0, pInner));
    EXPECT_EQ(bridge.GetObject(u"B\u00e4nder", 0), pInner);
    EXPECT_EQ(bridge.GetObject(u"B\u00e4nder", 1), nullptr);

    // No property set: the host refuses.
    EXPECT_FALSE(bridge.InsertObjectAt(u"B\u00e4nder", 0, nullptr));

    // The list name "Bänder" is 7 bytes; 4 units of buffer hold three characters.
    char16_t name[4];
    EXPECT_EQ(bridge.ListNameAt(0, name, 4), 7u);
    EXPECT_EQ(std::u16string(name), u"B\u00e4n");

    // Deleting the inner object deletes its bridge with it.
    EXPECT_TRUE(bridge.DeleteObject(pInner));
    EXPECT_TRUE(store.m_objects.empty());
}

TEST(PluginObjectMediaBridge, TextsAreCutAndTerminatedAndTheHostLengthIsReturned)
{
    test::FakeObjectMedia media;
    PluginObjectMediaBridge bridge(&media);
    EXPECT_TRUE(bridge.SetMediaSource(u"\u00fcber.wav", 0, false));
    EXPECT_EQ(media.m_files[0], L"\u00fcber.wav");
    char16_t buffer[4];
    EXPECT_EQ(bridge.GetMediaSourceFileName(buffer, 4, 0), 8u);
    EXPECT_EQ(std::u16string(buffer), u"\u00fcbe");
    EXPECT_EQ(bridge.QueryMediaSource(1, 2), 1002u);
    EXPECT_EQ(bridge.MediaOperation(1), 2u);

    PluginObjectMediaBridge without(nullptr);
    buffer[0] = u'#';
    EXPECT_EQ(without.GetOriginalMediaFolder(buffer, 4), 0u);
    EXPECT_EQ(buffer[0], u'\0');
}

TEST(PluginXmlBridges, ReaderConvertsTextsAndWriterNeverAppends)
{
    za::XmlReader reader("<E a=\"\u00e9\">t</E>", za::XmlReader::XmlSource_Text);
    PluginXmlReaderBridge readerBridge(reader);
    ASSERT_TRUE(readerBridge.Read());
    EXPECT_EQ(readerBridge.GetName(), u"E");
    DV::CString value = u"kept";
    EXPECT_FALSE(readerBridge.AttributeValue(u"missing", value));
    EXPECT_EQ(value, u"kept");
    EXPECT_TRUE(readerBridge.AttributeValue(u"a", value));
    EXPECT_EQ(value, u"\u00e9");
    EXPECT_EQ(readerBridge.AttributeValue(u"missing"), u"");
    EXPECT_EQ(readerBridge.ReadElementText(), u"t");

    test::FakeXmlWriter writer;
    test::FakeXmlWriter other;
    PluginXmlWriterBridge writerBridge(writer);
    PluginXmlWriterBridge otherBridge(other);
    EXPECT_FALSE(writerBridge.Append(&otherBridge));
    writerBridge.WriteStartElement(u"\u00c9", 0);
    writerBridge.WriteAttributeString(u"n", u"v");
    writerBridge.WriteEndElement();
    EXPECT_EQ(writer.m_log, (std::vector<std::string>{"<\u00c9", "n=v", ">"}));
}
} // namespace
