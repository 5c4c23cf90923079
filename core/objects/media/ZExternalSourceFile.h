#pragma once
// A file to convert for external sources (object type 54), with its own conversion settings.
// It has no parent, no file usage and no media id; its converted file goes below the platform's
// external-sources output folder, and never outside it.
#include <cstdint>

#include "base/fs/Path.h"
#include "core/objectmodel/IManagedFile.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZConversionAware.h"
#include "core/objects/media/IZExternalSourceFile.h"

class ZExternalSourceFile final : public ZConversionAware<ZObjectBase<IZExternalSourceFile, 1>>, public IManagedFile
{
    using Base = ZConversionAware<ZObjectBase<IZExternalSourceFile, 1>>;

public:
    // The sound engine's id of the language "External".
    static constexpr std::uint32_t kExternalLanguageId = 0x55F451CCu;
    // What GetAudioFileType answers: a wave file.
    static constexpr std::uint32_t kWaveAudioFileType = 0;

    explicit ZExternalSourceFile(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ExternalSourceFile; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ExternalSourceFile"; }
    // The object's own owner; no effects are rendered into the file.
    IZObject* GetOwner() const override { return Base::GetOwner(); }

    // IZExternalSourceFile.
    void Init(const za::Path& in_inputPath, RefCountedString* in_pRoot) override;
    void SetOutputPath(const za::Path& in_outputPath) override { m_outputPath = in_outputPath; }
    const za::Path& GetInputPath() const { return m_inputPath; }
    const za::Path& GetOutputPath() const { return m_outputPath; }

    // IManagedFile.
    // A relative input path joined to the list's root; an absolute one as it is.
    CStdStr<wchar_t> GetOriginalFilePath() const override;
    // The destination below the platform's external-sources output folder (a relative folder
    // is taken from the project's folder) with the converted-file extension. Empty, and the
    // entry logged once, when the entry would leave that folder (see ConvertedPathFor); empty
    // without an open project.
    CStdStr<wchar_t> GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                          std::uint32_t in_pathType) const override;
    std::uint32_t GetLanguage() const override { return kExternalLanguageId; }
    // The input file's name alone.
    CStdStr<wchar_t> GetStoredPath() const override { return m_inputPath.GetFileName(); }

    // No file usage and no media ids.
    bool HasFileUsage() const { return false; }
    const IManagedFile::CachedFileUsage& GetFileUsage() const override;
    void CopyMediaId(const GUID&, const GUID&) const {}
    bool SetMediaId(const GUID&, std::uint32_t) override { return false; }
    std::uint32_t GetMediaId(const GUID&) const { return 0; }
    // The input path as written in the list.
    CStdStr<wchar_t> GetOriginalRelativePath() const { return m_inputPath.GetFullPath(); }
    std::uint32_t GetAudioFileType() const { return kWaveAudioFileType; }

    // The converted file's path for an entry: the output folder (prefixed with the project's
    // folder when relative), then the output path, else a relative input path, else the absolute
    // input's file name, with the converted-file extension, normalised. False (out_path empty)
    // when the entry would land outside the output folder: an output path that is absolute,
    // rooted or on a drive, a relative input or output path with a ".." part, or an input
    // without file name.
    static bool ConvertedPathFor(const CStdStr<wchar_t>& in_outputFolder, const CStdStr<wchar_t>& in_projectFolder,
                                 const za::Path& in_inputPath, const za::Path& in_outputPath,
                                 CStdStr<wchar_t>& out_path);

private:
    za::Path m_inputPath;
    za::Path m_outputPath;
    CSmartPtr<RefCountedString> m_root;
    mutable bool m_bRefusalLogged = false;
};
