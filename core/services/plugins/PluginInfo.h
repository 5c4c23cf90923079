#pragma once
// The in-memory description of one plug-in, inner type, attachable or object type, read from its
// description element. It answers what the system asks about a type that is not built into the
// data model, and opens the plug-in's library on first use to create plug-in instances.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/data/IXmlReader.h"
#include "base/strings/CachedString.h"
#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/services/plugins/IPluginLibrary.h"
#include "core/services/plugins/PluginDefinitionReaders.h"

class IZObject;

class PluginInfo
{
public:
    using Guid = DV::ZorrinAuthoringAPI::DvGuid;
    using NestedMap = std::map<ROString, PluginInfo*, ROStringLess>;

    enum PluginType : std::int32_t
    {
        PluginType_Conversion = 0,
        PluginType_Source = 1,
        PluginType_Effect = 2,
        PluginType_Mixer = 3,
        PluginType_ZObject = 6,
        PluginType_Inner = 7,
        PluginType_Attachable = 8,
        PluginType_AudioDevice = 9,
        PluginType_GlobalExtension = 10,
        PluginType_All = 11, // no kind: every kind, for GetPluginList
    };

    // Flag of the definitions that users added to an object type.
    static constexpr std::uint32_t kCustomFlag = 0x80;

    virtual ~PluginInfo();
    PluginInfo(const PluginInfo&) = delete;
    PluginInfo& operator=(const PluginInfo&) = delete;

    virtual PluginType Type() const = 0;

    // --- Identity ---
    const CStdStr<wchar_t>& Name() const { return m_name; }
    const za::CachedString& CachedName() const { return m_cachedName; }
    std::uint16_t CompanyID() const { return m_uCompanyId; }
    std::uint16_t PluginID() const { return m_uPluginId; }
    // Plug-in id x 65536 + company id x 16 + the runtime type code of the kind.
    std::uint32_t ClassID() const;
    std::uint32_t DvPluginType() const { return DvPluginTypeOf(Type()); }
    // The runtime type code of a kind; 0 for kinds without one.
    static std::uint32_t DvPluginTypeOf(PluginType in_eType);
    // Localised display name of a kind; empty for values that are no kind.
    static CStdStr<wchar_t> GetPluginTypeName(PluginType in_eType);
    const CStdStr<wchar_t>& MenuPath() const { return m_menuPath; }
    const std::string& DisplayGroup() const { return m_displayGroup; }
    bool CanUnlink() const { return m_bCanUnlink; }
    bool CanBeMasterSink() const { return m_bCanBeMasterSink; }
    bool SupportsPreview() const { return m_bPreview; }
    bool SupportsIsSendModeEffect() const { return m_bSendModeEffect; }
    PluginInfo* Parent() const { return m_pParent; }

    // --- Library ---
    const CStdStr<wchar_t>& GetDLLName() const { return m_libraryPath; }
    const CStdStr<wchar_t>& GetDLLNameNoExt() const { return m_libraryStem; }
    // The runtime library's name; the library stem when the document gives none.
    const CStdStr<wchar_t>& GetEngineDLLName();
    // Stores the library's full path and its stem.
    void SetDLLName(const CStdStr<wchar_t>& in_path);

    // --- Nested descriptions (not owned once registered) ---
    const NestedMap& GetInnerPluginInfos() const { return m_innerTypes; }
    const NestedMap& GetAttachablePluginInfos() const { return m_attachables; }

    // --- Definitions ---
    const PluginPropertyMap& Properties() const { return m_properties; }
    const PluginPropertyMap& References() const { return m_references; }
    const PluginPropertyMap& PropertiesAndReferences() const { return m_propertiesAndReferences; }
    // Null when the table has no definition of that name.
    PluginProperty* Property(const ROString& in_name) const;
    PluginProperty* Reference(const ROString& in_name) const;
    PluginProperty* PropertyOrReference(const ROString& in_name) const;
    // Appends every definition name; false when the list is still empty.
    bool GetPropertieNames(std::vector<ROString>& io_names) const;

    // Orders names by their definitions' display names (UTF-16 units; none counts as empty).
    class PropertyDisplayNameComp
    {
    public:
        explicit PropertyDisplayNameComp(const PluginInfo& in_info) : m_info(in_info) {}
        bool operator()(const ROString& in_a, const ROString& in_b) const;

    private:
        const PluginInfo& m_info;
    };
    // Orders names by display index (none counts as -1).
    class PropertyIndexComp
    {
    public:
        explicit PropertyIndexComp(const PluginInfo& in_info) : m_info(in_info) {}
        bool operator()(const ROString& in_a, const ROString& in_b) const;

    private:
        const PluginInfo& m_info;
    };

    // --- Platforms ---
    const std::vector<Guid>& PlatformSupport() const { return m_platformSupport; }
    // Listed here or by an ancestor, or "Any" listed by the top-most ancestor.
    bool IsSupported(const Guid& in_basePlatformId) const;
    // A null GUID stands for "Any"; else the base platform of the project's platform.
    bool IsSupportedOnProjectPlatform(const Guid& in_platform) const;

    // --- Instances (each loads the library first; null when it cannot be loaded) ---
    IPluginBridge* CreateAudioPlugin(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet);
    IPluginConversionBridge* CreateConversionPlugin();
    IPluginConversionGUIBridge* CreateConversionGUIPlugin();
    // Nothing appended when the library cannot be loaded.
    void GetSinkDeviceList(std::vector<za::Plugin::OutputDeviceDescriptor>& io_devices);
    // Interface major << 8 | minor; 0 while no library object exists.
    std::uint32_t GetBuildVersion() const;
    // Loads the library unless loaded; the result (null when not loaded) stays valid for the
    // caller even if another thread drops the description's object meanwhile.
    std::shared_ptr<IPluginLibrary> EnsureDLLLoaded();

    // --- Reading ---
    // Stands on the description element; true when it was read to its end tag (moved past).
    bool LoadFromXml(za::IXmlReader& io_reader);
    // Files every entry of the source table into the properties or references table by kind.
    static void SetVariantAndReferences(const PluginPropertyMap& in_source, PluginPropertyMap& io_properties,
                                        PluginPropertyMap& io_references);

    // --- Custom properties ---
    bool HasCustomProperties() const;
    void SetCustomProperty(PluginProperty* in_pDefinition);
    void RemoveCustomProperty(const ROString& in_name);
    void ClearCustomProperties();
    // Reads a Properties container of a custom-property file: every definition gets the custom
    // flag; names new to the description are appended to io_newNames and filed.
    void ReadCustomProperties(za::IXmlReader& io_reader, std::vector<ROString>& io_newNames);

    // --- Registry bookkeeping ---
    bool IsRegistered() const { return m_bRegistered; }
    void SetRegistered(bool in_bRegistered) { m_bRegistered = in_bRegistered; }

protected:
    friend class PluginMgr;
    explicit PluginInfo(PluginInfo* in_pParent) : m_pParent(in_pParent) {}

    virtual void OnXmlTag_Main(za::IXmlReader& io_reader) {}
    // Stands on a Platform element and consumes it; the base reads nothing.
    virtual void OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid& in_basePlatformId);
    // Stands on a child the common reader does not know and consumes it; the base skips it.
    virtual void OnXmlTag_Other(za::IXmlReader& io_reader, const std::string& in_name);

private:
    bool ReadNested(za::IXmlReader& io_reader, const char* in_szChild, PluginType in_eKind, NestedMap& io_table);
    bool ReadPluginInfoElement(za::IXmlReader& io_reader);
    bool ReadPlatformSupport(za::IXmlReader& io_reader);
    void LogLibraryError(const ROString& in_id, const CStdStr<wchar_t>& in_detail) const;

    PluginPropertyMap m_propertiesAndReferences;
    PluginPropertyMap m_properties;
    PluginPropertyMap m_references;
    PluginInfo* m_pParent = nullptr;
    std::shared_ptr<IPluginLibrary> m_pLibrary;
    CStdStr<wchar_t> m_libraryPath;
    CStdStr<wchar_t> m_libraryStem;
    CStdStr<wchar_t> m_engineLibraryName;
    CStdStr<wchar_t> m_name;
    za::CachedString m_cachedName;
    std::string m_displayGroup;
    CStdStr<wchar_t> m_menuPath;
    std::uint16_t m_uCompanyId = 0xFFFF;
    std::uint16_t m_uPluginId = 0xFFFF;
    std::vector<Guid> m_platformSupport;
    NestedMap m_innerTypes;
    NestedMap m_attachables;
    bool m_bCanUnlink = true;
    bool m_bSendModeEffect = false;
    bool m_bCanBeMasterSink = true;
    bool m_bPreview = false;
    bool m_bRegistered = false;

public:
    // One lock for all library loading.
    static std::mutex m_lockDLL;
};

// Object types and inner types.
class GenericPluginInfo : public PluginInfo
{
public:
    GenericPluginInfo(PluginType in_eKind, PluginInfo* in_pParent) : PluginInfo(in_pParent), m_eKind(in_eKind) {}
    PluginType Type() const override { return m_eKind; }

protected:
    void OnXmlTag_Platform(za::IXmlReader& io_reader, const Guid& in_basePlatformId) override;

private:
    PluginType m_eKind;
};

namespace PluginInfoHelpers
{
// Adds the registry's description of the object's plug-in class id; nothing for null or an
// unregistered class id.
void GetPluginInfos(IZObject* in_pObject, std::set<PluginInfo*>& io_infos);
void GetPluginInfos(const std::vector<IZObject*>& in_objects, std::set<PluginInfo*>& io_infos);
} // namespace PluginInfoHelpers
