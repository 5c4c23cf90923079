#pragma once
// Where the audio files of a project live. Originals lie below the originals root R, converted
// media below the cache root C, one folder per platform P; inside either tree sound effects go
// to "SFX\", the voices of language L to "Voices\L\" and the media of a plug-in with data N to
// "Plugins\N\". C also holds the "CacheVersion" marker. Held by the audio files service.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/audiofiles/IAudioFilesFinder.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IAFMUIHandler;

class AudioFilesFinder : public IAudioFilesFinder
{
public:
    // Which file of a source is named: its converted file, or what its conversion produces (a
    // decoded file when the conversion plug-in makes one).
    enum AudioFileType : std::uint32_t
    {
        AudioFileType_Converted = 0,
        AudioFileType_ConversionOutput = 1,
    };

    static const CStdStr<wchar_t> s_csSFX;
    static const CStdStr<wchar_t> s_csVoices;
    static const CStdStr<wchar_t> s_csPlugIn;
    // The same, each followed by the separator.
    static const CStdStr<wchar_t> s_csSFXFolder;
    static const CStdStr<wchar_t> s_csVoicesFolder;
    static const CStdStr<wchar_t> s_csPlugInFolder;
    static constexpr std::uint32_t k_uCacheVersion = 68;

    ~AudioFilesFinder() = default;
    bool Init() { return true; }
    void SetUIHandler(IAFMUIHandler* in_pHandler) { m_pUIHandler = in_pHandler; }
    IAFMUIHandler* GetUIHandler() const { return m_pUIHandler; }

    // C + P + "\" + the language's relative part; the platform folder itself for id 0; empty for
    // a language without name. With in_bCreate the folder and its parents are made (failures
    // ignored). The name is compared with "SFX" exactly.
    static CStdStr<wchar_t> GetPath(std::uint32_t in_languageId, const GUID& in_platform, bool in_bCreate);
    static CStdStr<wchar_t> GetPath(const CStdStr<wchar_t>& in_name, const GUID& in_platform, bool in_bCreate);
    // "SFX\", "Voices\L\" or "Plugins\N\"; empty for 0 and unknown ids. By name "SFX" matches
    // ignoring ASCII case and every other non-empty name is a voice language.
    static CStdStr<wchar_t> GetOriginalRelativePath(std::uint32_t in_languageId);
    static CStdStr<wchar_t> GetOriginalRelativePath(const CStdStr<wchar_t>& in_name);
    // R + the relative part.
    static CStdStr<wchar_t> GetOriginalPath(std::uint32_t in_languageId);
    static CStdStr<wchar_t> GetOriginalPath(const CStdStr<wchar_t>& in_name);
    static CStdStr<wchar_t> GetOriginalPathFile(const CStdStr<wchar_t>& in_file, std::uint32_t in_languageId);
    // Splits a path below R into its language (0 when unknown) and the rest below the
    // language's folder. The first length-of-R units are skipped without comparing them.
    static void ParsePath(const CStdStr<wchar_t>& in_path, std::uint32_t& out_languageId, CStdStr<wchar_t>& out_rest);
    // Whether the path starts (ASCII case ignored) with the language's original folder.
    static bool DoesFileComeFromOriginal(const CStdStr<wchar_t>& in_path, std::uint32_t in_languageId);

    // Makes the original folder (added to source control when the preference asks) and the cache
    // folder of every platform. True at once for internal names; false when a folder cannot be
    // made or would leave its root.
    bool AddLanguageFolder(const CStdStr<wchar_t>& in_name) override;
    bool AddLanguageFolder(std::uint32_t in_languageId);
    // Renames the original folder through source control, or on disk without a source-control
    // plug-in, then remakes the cache folders under the new name. False, touching nothing, for 0
    // and internal ids.
    bool RenameLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_newName);
    // As above for a language that the project has already renamed: its folder has the old name.
    bool RenameLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_oldName,
                              const CStdStr<wchar_t>& in_newName) override;
    // Deletes the files of the original folder (through source control when a plug-in is there)
    // then the cache folders. False, touching nothing, for 0 and internal ids.
    bool RemoveLanguageFolder(std::uint32_t in_languageId);
    bool RemoveLanguageFolder(std::uint32_t in_languageId, const CStdStr<wchar_t>& in_name) override;
    bool LanguageFolderExists(const CStdStr<wchar_t>& in_name) const;

    // R + the folder of every project language and plug-in with data, then R + "SFX\"; all are
    // attempted, true when every one was made.
    bool CreateOriginalsStructureForProject();
    // Makes C and, when missing, the marker; an existing marker is left as it is.
    bool CreateCacheStructureForProject();
    // Whether the marker opens and holds 68.
    bool IsCacheVersionValid() const;
    // Removes the marker, then every platform's SFX, language and plug-in cache folders (never
    // through a link, never outside C). The root and platform folders stay. False when any
    // removal failed; all are attempted.
    bool DeleteCacheFolder();

protected:
    bool AddLanguageCacheFolder(const CStdStr<wchar_t>& in_name);
    bool DeleteLanguageCacheFolder(std::uint32_t in_languageId);
    void GetLanguagesAndDevicesUsedByProject(std::vector<std::uint32_t>& out_ids) const;

private:
    bool RenameOriginalFolder(const CStdStr<wchar_t>& in_from, const CStdStr<wchar_t>& in_to);
    bool RemoveOriginalFolder(const CStdStr<wchar_t>& in_folder);
    // Removes each platform's cache folder of the relative part.
    bool DeleteCacheFolders(const CStdStr<wchar_t>& in_relative);

    IAFMUIHandler* m_pUIHandler = nullptr;
};
