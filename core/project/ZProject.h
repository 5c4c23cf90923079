#pragma once
// The project object (type 1). Its languages are in ZProjectLanguages.cpp, its obstruction and
// occlusion curves in ZProjectCurves.cpp.
#include <array>
#include <map>

#include "base/strings/AsciiCase.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/project/IZPlatform.h"
#include "core/project/IZProject.h"

class ZProject : public ZObjectBase<IZProject, 1>
{
    using Base = ZObjectBase<IZProject, 1>;

public:
    explicit ZProject(std::uint32_t in_creationFlags);
    ~ZProject() override;

    ZObjectType GetType() const override { return ZObjectType_Project; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Project"; }
    // The object's defaults, then the six default curves and an empty curve comment.
    void InitNewObject() override;
    // Hands a changed discovery port to the game connection (not while loading).
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // The project's own dirty state, not its work unit's.
    void MarkModified() override;
    // The curves follow the property values.
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override;
    void OnLoaded() override;
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

    // Languages.
    bool AddLanguage(IZObject* in_pLanguage) override;
    bool RenameLanguage(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name) override;
    bool RemoveLanguage(std::uint32_t in_languageId) override;
    bool GetLanguageIDs(std::vector<std::uint32_t>& out_ids) const override;
    void ReorderLanguages(const std::vector<std::uint32_t>& in_ids) override;
    void SetUseDefaultLanguage(bool in_bUse) override;
    bool GetUseDefaultLanguage() const override;
    const LanguageList& GetLanguages() const override { return m_languages; }
    void SetDefaultLanguage(std::uint32_t in_languageId, bool in_bNotify) override;
    std::uint32_t GetDefaultLanguage() const override;
    void SetLanguageVolumeOffset(std::uint32_t in_languageId, double in_offset) override;
    double GetLanguageVolumeOffset(std::uint32_t in_languageId) const override;
    std::uint32_t GetLanguageID(const CStdStr<wchar_t>& in_name) const override;
    CStdStr<wchar_t> GetLanguageName(std::uint32_t in_languageId) const override;

    // Settings.
    bool IsMediaIDsSingleFileDisabled() const override { return !GetMediaIDsInSingleFile(); }
    bool GetMediaIDsInSingleFile() const override;
    void DisableMediaIDsInSingleFile() override;
    void EnableMediaIDsInSingleFile() override;
    bool GetAlwaysSaveMediaIDsFile() const override;
    bool GetMiscSetting(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value) const override;
    bool GetMiscSettings(std::map<CStdStr<wchar_t>, CStdStr<wchar_t>>& io_settings) const override;
    void SetMiscSetting(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value) override;
    void RemoveMiscSetting(const CStdStr<wchar_t>& in_name) override;
    void SetOriginalsFolder(const CStdStr<wchar_t>& in_folder) override { SetRootFolder(Root_Originals, in_folder); }
    CStdStr<wchar_t> GetOriginalsFolder() const override { return GetRootFolder(Root_Originals); }
    CStdStr<wchar_t> GetRootFolder(RootType in_root) const override;
    void SetRootFolder(RootType in_root, const CStdStr<wchar_t>& in_folder) override;
    IDefaultValuesManager* GetDefaultValuesManager() const override;
    bool IsDirty() const override { return m_bDirty; }
    void ClearDirty() override;

    // Curves.
    void SetObsOccCurveEnabled(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform,
                               bool in_bEnabled) override;
    bool IsObsOccCurveEnabled(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform) const override;
    void GetObsOccCurveMap(std::int32_t in_kind, std::int32_t in_axis, PlatformCurveMap& out_map) const override;
    bool SetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform,
                        IZObject* in_pCurve) override;
    CSmartPtr<IZCurve> GetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis,
                                      const GUID& in_platform) const override;
    void RemoveObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, const GUID& in_platform) override;
    void SetObsOccComment(const CStdStr<wchar_t>& in_comment) override;
    CStdStr<wchar_t> GetObsOccComment() const override { return m_curveComment; }
    void ResetObsOccCurve(std::int32_t in_kind, std::int32_t in_axis, IZCurve* in_pCurve) override;
    CStdStr<wchar_t> GetObsOccAxisName(std::int32_t in_axis) const override;
    CStdStr<wchar_t> GetObsOccKindName(std::int32_t in_kind) const override;
    bool ParseObsOccAxis(const CStdStr<wchar_t>& in_text, std::int32_t& out_axis) const override;
    bool ParseObsOccKind(const CStdStr<wchar_t>& in_text, std::int32_t& out_kind) const override;

    // Built-in objects and log settings.
    CSmartPtr<IZObject> GetDefaultMusicFade() const override { return m_defaultMusicFade; }
    CSmartPtr<IZObject> GetAttachedPlugin(std::uint32_t in_classId) const override;
    void GetLogCentralIgnoreItems(IgnoreSet& out_ids) const override { out_ids = m_logIgnoreList; }
    void SetLogCentralIgnoreItems(const IgnoreSet& in_ids) override;
    bool IsLogCentralItemIgnored(const ROString& in_id) const override { return m_logIgnoreList.count(in_id) != 0; }
    void GetLogSeverityOverrides(std::vector<LogCentralSeverityOverride>& io_overrides) const override;
    void SetLogSeverityOverrides(const std::vector<LogCentralSeverityOverride>& in_overrides) override;
    bool GetLogCentralSeverityOverride(const ROString& in_id, std::int32_t& out_severity) const override;
    bool GetUseMaxMessagesPerMessageId() const override;
    std::uint32_t GetMaxMessagesPerMessageId() const override;
    void SetDefaultConversion(const GUID& in_target, const CStdStr<wchar_t>& in_name) override;
    CSmartPtr<IObjectReference> GetDefaultConversion() const override { return m_defaultConversion; }
    CSmartPtr<IZObject> GetFactoryDefaultConversion() const override { return m_factoryDefaultConversion; }

    // Physical folders.
    CSmartPtr<IZObject> TakePhysicalFolder(const CStdStr<wchar_t>& in_path) override;
    void AddPhysicalFolder(const CStdStr<wchar_t>& in_path, IZObject* in_pWorkUnit) override;
    void RemoveUnusedPhysicalFolders() override;
    void GetPhysicalFolders(std::vector<IZObject*>& out_folders) const override;

    // Platforms.
    void SelectPlatform(std::uint32_t in_shortcutIndex) override;
    GUID AddPlatform(const CStdStr<wchar_t>& in_name, const Platforms::PlatformInfo* in_pBase,
                     const GUID& in_guid) override;
    void RemovePlatform(const GUID& in_platform) override;
    const PlatformList& GetPlatforms() const override { return m_platforms; }
    CSmartPtr<IZObject> GetAuthoringPlaybackPlatform() override;
    void CreateDefaultObjects() override;

    // The project folder (Windows form, no trailing separator) against which absolute
    // physical-folder paths are made relative; empty: every absolute path is refused.
    void SetProjectFolder(const CStdStr<wchar_t>& in_folder) { m_projectFolder = in_folder; }

private:
    struct NoCaseLess
    {
        bool operator()(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right) const;
    };
    static constexpr std::int32_t kKinds = 2;
    static constexpr std::int32_t kAxes = 3;

    static bool IsValidCurveIndex(std::int32_t in_kind, std::int32_t in_axis);
    PlatformCurveMap& CurveMap(std::int32_t in_kind, std::int32_t in_axis);
    const PlatformCurveMap& CurveMap(std::int32_t in_kind, std::int32_t in_axis) const;
    // The (minimum, maximum) of the axis from the sound class's declaration; 0 and 0 without.
    static std::pair<double, double> AxisRange(std::int32_t in_axis);
    // Repairs X extent and Y range; whether a point was clamped.
    bool CheckCurveRange(std::int32_t in_kind, std::int32_t in_axis, IZCurve& io_curve);
    void CheckCurveScaling(std::int32_t in_kind, std::int32_t in_axis, IZCurve& io_curve);
    void LogCurve(const char* in_szId, std::int32_t in_kind, std::int32_t in_axis,
                  const std::vector<CStdStr<wchar_t>>& in_extra);
    void ResetAllCurves();

    bool IsLoading() const { return (GetStateFlags() & IPropertySet::State_Loading) != 0; }
    GUID CurrentPlatform() const;
    // The first language of the list with the id; null when none.
    IZObject* FindLanguage(std::uint32_t in_languageId) const;
    // Moves every source of the old language to the new one; whether all of them took it.
    bool MoveSources(std::uint32_t in_from, std::uint32_t in_to);
    void NotifyLanguage(const char* in_szEvent, std::uint32_t in_first, std::uint32_t in_second);
    void PushDiscoveryPort(const ROString& in_name);
    // The project-relative key of a physical folder; false for an absolute path outside the
    // project folder.
    bool PhysicalFolderKey(const CStdStr<wchar_t>& in_path, CStdStr<wchar_t>& out_key) const;
    void FireDirtyChanged();

    std::map<CStdStr<wchar_t>, CStdStr<wchar_t>> m_miscSettings;
    std::array<PlatformCurveMap, 6> m_curves;
    CStdStr<wchar_t> m_curveComment;
    bool m_bDirty = false;
    const void* m_savePoint = nullptr;
    IgnoreSet m_logIgnoreList;
    std::map<ROString, std::int32_t, ROStringLess> m_logSeverityOverrides;
    CSmartPtr<IZObject> m_defaultMusicFade;
    CSmartPtr<IObjectReference> m_defaultConversion;
    CSmartPtr<IZObject> m_factoryDefaultConversion;
    std::map<std::uint32_t, CSmartPtr<IZObject>> m_attachedPlugins;
    std::map<CStdStr<wchar_t>, CSmartPtr<IZObject>, NoCaseLess> m_pendingPhysicalFolders;
    PlatformList m_platforms;
    LanguageList m_languages;
    std::uint32_t m_nextShortcutIndex = 0;
    CSmartPtr<IZObject> m_authoringPlaybackPlatform;
    CStdStr<wchar_t> m_projectFolder;
};
