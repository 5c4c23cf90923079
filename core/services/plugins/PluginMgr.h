#pragma once
// The registry of plug-in and object-type descriptions (service 121). At start it reads the
// description file of every plug-in library of the program's Plugins folder, then the object-type
// definition file, and keeps one description per class id. It also loads and saves the custom
// properties users add to object types. Errors go to the central log.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/services/IServiceBase.h"
#include "core/services/log/LogCentralMessages.h"
#include "core/services/plugins/ConversionPluginInfo.h"
#include "core/services/plugins/IPluginLibrary.h"
#include "core/services/plugins/IPluginPlatforms.h"
#include "core/services/plugins/PluginDeclarations.h"
#include "core/services/plugins/PluginDefinitionReaders.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginObjectBase.h"

class PluginMgr : public IServiceBase
{
public:
    using Guid = DV::ZorrinAuthoringAPI::DvGuid;
    // (message definition, text with its placeholders filled)
    using LogSink = std::function<void(const LogCentralMessages::Definition&, const CStdStr<wchar_t>&)>;

    // Where the registry reads from and what it reports through. Empty members take the
    // program's own: the Plugins folder of the program folder, the schema and object-type files
    // of its data folders, the central log, the plug-in module loader.
    struct Environment
    {
        CStdStr<wchar_t> pluginsFolder;
        CStdStr<wchar_t> schemaPath;
        CStdStr<wchar_t> objectTypesPath;
        LogSink log;
        PluginLibraryOpener openLibrary;
    };

    // Orders class ids with their low 4 bits cleared.
    struct ClassIdLess
    {
        bool operator()(std::uint32_t in_a, std::uint32_t in_b) const { return (in_a & ~0xFu) < (in_b & ~0xFu); }
    };
    using PluginTable = std::map<std::uint32_t, PluginInfo*, ClassIdLess>;

    static PluginMgr* m_pInstance;

    explicit PluginMgr(Environment in_environment = {});
    PluginMgr(const PluginMgr&) = delete;
    PluginMgr& operator=(const PluginMgr&) = delete;

    // Reads the plug-ins folder, then the object-type file, then links dependents, and answers
    // the object kernel's declaration questions from then on. Always true.
    bool Init() override;
    // Stops answering the kernel and destroys every description; object bases stay.
    bool Term() override;
    void Destroy() override;

    // The description whose class id matches ignoring the low 4 bits; null when none.
    PluginInfo* GetPluginInfo(std::uint32_t in_uClassId) const;
    // Null unless the description is a conversion plug-in.
    ConversionPluginInfo* GetConversionPluginInfo(std::uint32_t in_uClassId) const;
    // Appends the description of each id in order; ids without one are skipped.
    void GetPluginInfoVector(const std::vector<std::uint32_t>& in_classIds, std::vector<PluginInfo*>& io_infos) const;
    // Appends the class id of each description of the kind (every kind for PluginType_All)
    // supported on the base platform (a zero id skips the test); false when the list is empty.
    bool GetPluginList(PluginInfo::PluginType in_eKind, std::vector<std::uint32_t>& io_classIds,
                       const Guid& in_basePlatformId) const;
    // Appends (class id, media object type) of the source, effect and audio-device plug-ins whose
    // media live in the project; a null platform GUID considers every such plug-in.
    bool GetPluginWithDataList(std::vector<std::pair<std::uint32_t, ZObjectType>>& io_list,
                               const Guid& in_platform) const;
    // 65537 for every platform.
    std::uint32_t GetDefaultConversionPluginID(const Guid& in_platform) const;

    // Validates and reads a custom-property file; an invalid file is reported and changes nothing.
    void LoadCustomProperties(const CStdStr<wchar_t>& in_path);
    // Writes the custom properties of every object type; false when the file cannot be written.
    bool SaveCustomProperties(const CStdStr<wchar_t>& in_path) const;
    void ClearCustomProperties();

    const PluginTable& GetPluginTable() const { return m_plugins; }
    const PluginObjectBaseMap& GetObjectBases() const { return m_objectBases; }

    // The platform table; null until the project side installs one (then only "Any" is known).
    void SetPlatforms(const IPluginPlatforms* in_pPlatforms) { m_pPlatforms = in_pPlatforms; }
    const IPluginPlatforms* GetPlatforms() const { return m_pPlatforms; }

    // Reports one catalogue message with its filled text.
    void Log(const LogCentralMessages::Definition& in_message, const CStdStr<wchar_t>& in_text) const;
    // Opens a library through the environment's opener.
    std::shared_ptr<IPluginLibrary> OpenLibrary(const CStdStr<wchar_t>& in_path,
                                                const PluginLibraryReporter& in_reporter) const;

    // A path as people read it: its native form when it has one.
    static std::wstring DisplayPath(const CStdStr<wchar_t>& in_path);

    // Destroys a description that no table holds, with its nested descriptions that are not
    // registered either.
    static void DestroyUnregistered(PluginInfo* in_pInfo);

protected:
    virtual ~PluginMgr();

private:
    void ReadPluginsFolder();
    bool ReadDescriptionFile(const CStdStr<wchar_t>& in_path, PluginTable& io_table);
    void ReadObjectTypes();
    void LinkDependents();
    bool Register(PluginInfo* in_pInfo, PluginTable& io_table);
    void RegisterNested(PluginInfo& io_parent, const CStdStr<wchar_t>& in_libraryPath);
    // Takes a registered description and its registered nested ones out of the registry and
    // destroys them.
    void RemoveRegistered(PluginInfo* in_pInfo);
    bool Validate(const CStdStr<wchar_t>& in_path, const LogCentralMessages::Definition& in_message);

    Environment m_env;
    PluginTable m_plugins;
    PluginObjectBaseMap m_objectBases;
    const IPluginPlatforms* m_pPlatforms = nullptr;
    PluginDeclarations m_declarations{*this};
    IPropertyDeclarations* m_pPreviousDeclarations = nullptr;
    bool m_bDeclarationsInstalled = false;
};
