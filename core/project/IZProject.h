#pragma once
// The project object (type 1): the one root of an open project. Besides the object operations it
// keeps the languages, the platforms, the obstruction and occlusion curves, the project settings
// held as texts, the log settings of the project, the physical folders announced by the project
// document and its own modified state.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/strings/GuidLess.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectSmartPtr.h"
#include "core/project/PlatformInfo.h"

class IDefaultValuesManager;
class IObjectReference;
class IZCurve;
class IZPlatform;
class IZWorkUnit;

class IZProject : public IZObject
{
public:
    using IgnoreSet = std::set<ROString, ROStringLess>;

    // The root folder entries of the misc settings.
    enum RootType : std::int32_t
    {
        Root_Originals = 0,
        Root_Cache = 1,
    };

    struct LogCentralSeverityOverride
    {
        ROString id;
        std::int32_t severity = 0;
    };

    // One obstruction or occlusion curve of one platform.
    struct PlatformCurveInfo
    {
        bool enabled = true;
        CSmartPtr<IZCurve> curve;
    };
    using PlatformCurveMap = std::map<GUID, PlatformCurveInfo, GuidLess>;

    using LanguageList = std::vector<CSmartPtr<IZObject>>;
    using PlatformList = std::vector<TypedZObjectSmartPtr<IZPlatform>>;

    // --- Languages. A language is named by its short id. ---
    // Inserts by name (after equal names); unless loading, its audio folder is made first and a
    // refused folder or an unsafe name answers false, adding nothing. Null: true, nothing.
    virtual bool AddLanguage(IZObject* in_pLanguage) = 0;
    // Renames the language, moves its sources to the new id, then renames its folder; false,
    // changing nothing, for 0, an internal language, an unsafe or invalid name, or a folder that
    // cannot be renamed. True without a language of that id once the folder is renamed.
    virtual bool RenameLanguage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name) = 0;
    // Deletes the language's sources (one undo group), then its folder, then the language;
    // false, keeping the language, for 0, an internal language or any step that fails.
    virtual bool RemoveLanguage(std::uint32_t in_languageId) = 0;
    // Appends the ids in list order without the internal languages; whether out is non-empty.
    virtual bool GetLanguageIDs(std::vector<std::uint32_t>& out_ids) const = 0;
    // Internal languages first, then the ids given (unknown ids skipped); undoable.
    virtual void ReorderLanguages(const std::vector<std::uint32_t>& in_ids) = 0;
    virtual void SetUseDefaultLanguage(bool in_bUse) = 0;
    // The current platform's switch; false when unreadable.
    virtual bool GetUseDefaultLanguage() const = 0;
    virtual const LanguageList& GetLanguages() const = 0;
    // Nothing when the id is the current default.
    virtual void SetDefaultLanguage(std::uint32_t in_languageId, bool in_bNotify) = 0;
    // The current platform's default; 0 when none.
    virtual std::uint32_t GetDefaultLanguage() const = 0;
    // Nothing without a language of the id.
    virtual void SetLanguageVolumeOffset(std::uint32_t in_languageId, double in_offset) = 0;
    // 0 without a language of the id.
    virtual double GetLanguageVolumeOffset(std::uint32_t in_languageId) const = 0;
    // 0 for an unknown name; the internal languages are known by their names.
    virtual std::uint32_t GetLanguageID(const CStdStr<wchar_t>& in_name) const = 0;
    // Empty for an unknown id.
    virtual CStdStr<wchar_t> GetLanguageName(std::uint32_t in_languageId) const = 0;

    // --- Media ids and misc settings ---
    virtual bool IsMediaIDsSingleFileDisabled() const = 0;
    virtual bool GetMediaIDsInSingleFile() const = 0;
    virtual void DisableMediaIDsInSingleFile() = 0;
    virtual void EnableMediaIDsInSingleFile() = 0;
    virtual bool GetAlwaysSaveMediaIDsFile() const = 0;
    // False, out untouched, for an unknown name.
    virtual bool GetMiscSetting(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value) const = 0;
    // Inserts every entry (existing entries of the map keep their values); whether the map is
    // non-empty afterwards.
    virtual bool GetMiscSettings(std::map<CStdStr<wchar_t>, CStdStr<wchar_t>>& io_settings) const = 0;
    virtual void SetMiscSetting(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value) = 0;
    virtual void RemoveMiscSetting(const CStdStr<wchar_t>& in_name) = 0;
    virtual void SetOriginalsFolder(const CStdStr<wchar_t>& in_folder) = 0;
    virtual CStdStr<wchar_t> GetOriginalsFolder() const = 0;
    // Empty when the entry is absent.
    virtual CStdStr<wchar_t> GetRootFolder(RootType in_root) const = 0;
    // A change of letter case alone is not stored; an empty text erases the entry.
    virtual void SetRootFolder(RootType in_root, const CStdStr<wchar_t>& in_folder) = 0;
    // Null without a project manager.
    virtual IDefaultValuesManager* GetDefaultValuesManager() const = 0;
    virtual bool IsDirty() const = 0;
    // After a save: clean, with the save point at the undo manager's marker.
    virtual void ClearDirty() = 0;

    // --- Obstruction and occlusion curves: kind 0-1, axis 0-2; other indices are refused
    // (false, null or nothing). ---
    virtual void SetObsOccCurveEnabled(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform,
                                       bool in_bEnabled) = 0;
    virtual bool IsObsOccCurveEnabled(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform) const = 0;
    virtual void GetObsOccCurveMap(std::int32_t in_kind, std::int32_t in_axis, PlatformCurveMap& out_map) const = 0;
    // Checks and repairs the curve, then keeps it for the platform; false when the platform
    // already has a curve or the object is not a curve.
    virtual bool SetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform,
                                IZObject* in_pCurve) = 0;
    // The platform's curve, else the all-platforms one; may be null.
    virtual CSmartPtr<IZCurve> GetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis,
                                              const GUID& in_platform) const = 0;
    // Nothing for the null GUID.
    virtual void RemoveObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform) = 0;
    virtual void SetObsOccComment(const CStdStr<wchar_t>& in_comment) = 0;
    virtual CStdStr<wchar_t> GetObsOccComment() const = 0;
    // Null: a new all-platforms curve is created first.
    virtual void ResetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, IZCurve* in_pCurve) = 0;
    // Empty for an unknown index.
    virtual CStdStr<wchar_t> GetObsOccAxisName(std::int32_t in_axis) const = 0;
    virtual CStdStr<wchar_t> GetObsOccKindName(std::int32_t in_kind) const = 0;
    // Exact names; false, out untouched, otherwise.
    virtual bool ParseObsOccAxis(const CStdStr<wchar_t>& in_text, std::int32_t& out_axis) const = 0;
    virtual bool ParseObsOccKind(const CStdStr<wchar_t>& in_text, std::int32_t& out_kind) const = 0;

    // --- Built-in objects and log settings ---
    // Null until CreateDefaultObjects has run.
    virtual CSmartPtr<IZObject> GetDefaultMusicFade() const = 0;
    // Null for a class without attached plug-in.
    virtual CSmartPtr<IZObject> GetAttachedPlugin(std::uint32_t in_classId) const = 0;
    // The one ignore list of the sound-bank and conversion log channels.
    virtual void GetLogCentralIgnoreItems(IgnoreSet& out_ids) const = 0;
    // Replaces the list and marks the project modified.
    virtual void SetLogCentralIgnoreItems(const IgnoreSet& in_ids) = 0;
    virtual bool IsLogCentralItemIgnored(const ROString& in_id) const = 0;
    // Appends one record per override.
    virtual void GetLogSeverityOverrides(std::vector<LogCentralSeverityOverride>& io_overrides) const = 0;
    // Replaces every override (a repeated id keeps the last) and marks the project modified.
    virtual void SetLogSeverityOverrides(const std::vector<LogCentralSeverityOverride>& in_overrides) = 0;
    // True and the severity (-1 to 3) when the project overrides the message's severity; false
    // leaves out_severity unchanged.
    virtual bool GetLogCentralSeverityOverride(const ROString& in_id, std::int32_t& out_severity) const = 0;
    // The properties "UseMaxMessagesPerMessageId" and "MaxMessagesPerMessageId"
    // (platform-independent values): the cap on log entries kept per message id.
    virtual bool GetUseMaxMessagesPerMessageId() const = 0;
    virtual std::uint32_t GetMaxMessagesPerMessageId() const = 0;
    // Points the default conversion at the target (null GUID: none); nothing when it already does.
    virtual void SetDefaultConversion(const GUID& in_target, const CStdStr<wchar_t>& in_name) = 0;
    // Null without a default conversion.
    virtual CSmartPtr<IObjectReference> GetDefaultConversion() const = 0;
    virtual CSmartPtr<IZObject> GetFactoryDefaultConversion() const = 0;

    // --- Physical folders announced by the project document ---
    // The pending folder of the path (removed from the list); null when none.
    virtual CSmartPtr<IZObject> TakePhysicalFolder(const CStdStr<wchar_t>& in_path) = 0;
    // Keeps the first object announced for a path (letter case ignored); an absolute path
    // outside the project folder is refused.
    virtual void AddPhysicalFolder(const CStdStr<wchar_t>& in_path, IZObject* in_pWorkUnit) = 0;
    // Deletes every folder still pending (logged) and empties the list.
    virtual void RemoveUnusedPhysicalFolders() = 0;
    // Every physical-folder work unit, by relative object path.
    virtual void GetPhysicalFolders(std::vector<IZObject*>& out_folders) const = 0;

    // --- Platforms ---
    // Nothing during playback or without a platform of that shortcut index.
    virtual void SelectPlatform(std::uint32_t in_shortcutIndex) = 0;
    // Inserted by name (after equal names) with the next shortcut index; the null GUID asks for
    // a new one. The null GUID when the repository cannot create it.
    virtual GUID AddPlatform(const CStdStr<wchar_t>& in_name, const Platforms::PlatformInfo* in_pBase,
                             const GUID& in_guid) = 0;
    // Nothing for an unknown GUID.
    virtual void RemovePlatform(const GUID& in_platform) = 0;
    virtual const PlatformList& GetPlatforms() const = 0;
    // The internal platform of auditioning, made on first request; not in the list.
    virtual CSmartPtr<IZObject> GetAuthoringPlaybackPlatform() = 0;
    // The default music fade and the factory default conversion (both transient).
    virtual void CreateDefaultObjects() = 0;
};
