#pragma once
// The state and algorithms of a plug-in object's host side, compiled once: the plug-in's class
// id, name and kept data, the plug-in instance (its bridge), the relay of property changes to
// it, its media children and its copies. ZPlugin forwards to it with the object itself.
#include <cstdint>
#include <vector>

#include "base/data/FunctionRef.h"
#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/PropertyDescriptor.h"

namespace za
{
class IXmlReader;
class IXmlWriter;
} // namespace za

class CProp;
class IPluginBridge;
class IPluginHost;
class IPluginHostPropertySet;
class IZObject;

class PluginHostCore
{
public:
    explicit PluginHostCore(IZObject& io_self) : m_self(io_self) {}
    // Stops listening to the current platform and destroys the plug-in instance.
    ~PluginHostCore();
    PluginHostCore(const PluginHostCore&) = delete;
    PluginHostCore& operator=(const PluginHostCore&) = delete;

    // Gives the object the plug-in's defaults (the class id as its type key) and, when the
    // registry describes the class, an instance of the plug-in. False without a description
    // ("PluginNotFound" is logged while loading, unless copying) or when no instance was made.
    // An instance held before is destroyed first.
    bool CreatePluginInstance(bool in_bFromCopy, IPluginHost& io_host, IPluginHostPropertySet& io_set);
    // Stops listening to "CurrentPlatform" and destroys the instance; nothing without one.
    void DestroyBridge();
    IPluginBridge* GetBridge() const { return m_pBridge; }

    // The object's value setting around the set of the layers below (in_setBelow): nothing for
    // the current value; raw while loading; else one undo group "Change <display name>", the
    // relay to the plug-in and the media invalidation.
    bool SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value,
                  FunctionRef<bool()> in_setBelow);
    // A reference of the object changed: relayed to the plug-in, media invalidated.
    void OnReferenceChanged(const PropertyDescriptor& in_key);
    // The invalidation held back while the object was setting values.
    void OnStateFlagsLeft(std::uint32_t in_bits);
    // "PluginDataChanged" on "Plugin"; nothing for a temporary or loading object.
    void NotifyPluginDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified);
    // The plug-in's answer when the description gave none, else the property name itself.
    CStdStr<wchar_t> CompleteDisplayName(const ROString& in_name, const CStdStr<wchar_t>& in_described) const;
    // The plug-in's value names when the description gave none (io_names grew by nothing).
    bool CompleteValueDisplayNames(const ROString& in_name, std::vector<IPropertySet::ValueDisplayName>& io_names,
                                   std::size_t in_uCountBefore, bool in_bDescribed) const;
    // Splits "value:name,value:name" from the left into pairs, each value a 64-bit real. True
    // when the whole text parsed (an empty text gives no pair); false at an empty name or a value
    // that is no number, keeping the pairs before.
    static bool ParseValueDisplayNames(const CStdStr<wchar_t>& in_text,
                                       std::vector<IPropertySet::ValueDisplayName>& io_names);
    // The plug-in reads its data; without one the element's content is kept as text.
    bool LoadPluginData(za::IXmlReader& io_reader);
    // The plug-in writes its data; without one the kept text is written back when it is
    // well-formed. False when there is nothing to write.
    bool SavePluginData(za::IXmlWriter& io_writer);
    // The plug-in's part of a copy: the target takes the class id and name, gets an instance
    // (a former one destroyed), then this plug-in's data. False when the plug-in refuses.
    bool CopyPluginTo(PluginHostCore& io_target, IPluginHost& io_targetHost, IPluginHostPropertySet& io_targetSet);

    // Media children (audio sources or plug-in media sources).
    bool SetMediaSource(const CStdStr<wchar_t>& in_path, std::uint32_t in_uIndex, bool in_bReplace);
    // Deletes the child at the index; nothing out of range.
    void RemoveMediaSource(std::uint32_t in_uIndex);
    // The texts of the child at the index; 0 with the text untouched out of range.
    std::uint32_t GetMediaSourceFileName(CStdStr<wchar_t>& out_text, std::uint32_t in_uIndex) const;
    std::uint32_t GetMediaSourceOriginalPath(CStdStr<wchar_t>& out_text, std::uint32_t in_uIndex) const;
    std::uint32_t GetConvertedFilePath(CStdStr<wchar_t>& out_text, const GUID& in_platform,
                                       std::uint32_t in_uIndex) const;
    void NotifyPluginMediaChanged();
    std::uint32_t GetOriginalDirectory(CStdStr<wchar_t>& out_text) const;
    std::uint32_t GetConvertedDirectory(CStdStr<wchar_t>& out_text, const GUID& in_platform) const;
    // A media child was added or removed.
    void OnChildChanged(IZObject* in_pChild);

    // Whether a new instance or copy of the object is announced: not for a temporary object, a
    // preset or while the object holds its notifications.
    static bool AnnouncesCreation(const IZObject& in_object);
    // The type's "not installed" entry of the project-load log (message id), with the object,
    // then the plug-in name; nothing without a logger.
    static void LogNotInstalled(const char* in_szMessageId, IZObject* in_pObject,
                                const CStdStr<wchar_t>& in_pluginName);

    std::uint32_t m_classId = 0xFFFFFFFFu;
    CStdStr<wchar_t> m_pluginName;
    CStdStr<wchar_t> m_pluginData;

private:
    void OnCurrentPlatformChanged(CProp& in_value);
    // "CacheChanged" and this object's media ids now, or when its value setting ends.
    void InvalidateMedia();
    void InvalidateMediaNowOrLater();

    IZObject& m_self;
    IPluginBridge* m_pBridge = nullptr;
    bool m_bListening = false;
    // Per object: each object edited while setting values is invalidated when its own state ends.
    bool m_bMediaInvalidationPending = false;
};
