#pragma once
// The plug-in media source (object type 52, "PluginMediaSource"): one media file of a plug-in
// that cannot reference source files, kept as a child of the plug-in object. Its "DataFileName"
// names the file below the originals folder of its parent plug-in, whose class id also is the
// language under which the media ids record the source as the file's user. Main thread only.
#include <cstdint>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginMediaSource.h"

class ZPluginMediaSource final : public ZObjectBase<IZPluginMediaSource, 1>
{
    using Base = ZObjectBase<IZPluginMediaSource, 1>;

public:
    // No parent plug-in (0xFFFFFFFF), not registered.
    explicit ZPluginMediaSource(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_PluginMediaSource; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"PluginMediaSource"; }
    // The object's own owner (none for a child of the tree).
    IZObject* GetOwner() const override { return Base::GetOwner(); }

    // ---- the file ----
    void SetParentPluginID(std::uint32_t in_classId) override { m_parentPluginId = in_classId; }
    std::uint32_t GetLanguageID() const override { return m_parentPluginId; }
    CStdStr<wchar_t> GetFileName() const override;
    bool HasFileUsage() const override { return m_usage.m_pRecord && m_usage.m_pUser; }
    const CachedFileUsage& GetFileUsage() const { return m_usage; }
    void CopyMediaId(const GUID& in_from, const GUID& in_to) const { m_usage.CopyMediaId(in_from, in_to); }
    bool SetMediaId(const GUID& in_platform, std::uint32_t in_mediaId) override;
    std::uint32_t GetMediaId(const GUID& in_platform) const override;
    std::int32_t GetFileKind() const override { return FileKind_PluginMedia; }
    // The media source has no conversion settings of its own: always 0xFFFFFFFF.
    std::uint32_t GetConversionPluginID(const GUID&) const { return 0xFFFFFFFFu; }

    // ---- managed file ----
    // Empty without a file name, or when the name or the plug-in's folder name would lead
    // outside the plug-in's originals folder.
    CStdStr<wchar_t> GetOriginalFilePath() const override;
    // The same below the plug-in's converted-media folder of the platform.
    CStdStr<wchar_t> GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                          std::uint32_t in_pathType) const override;
    // The plug-in's folder relative to the originals root, joined with the file name; empty as
    // GetOriginalFilePath.
    CStdStr<wchar_t> GetOriginalRelativeFilePath() const;
    std::uint32_t GetLanguage() const override { return m_parentPluginId; }
    CStdStr<wchar_t> GetStoredPath() const override { return GetFileName(); }
    std::uint32_t GetConversionPluginId(const GUID& in_platform) const override
    {
        return GetConversionPluginID(in_platform);
    }
    // The parent plug-in's media converter's settings id for the platform; 0 without one.
    void GetConversionHash(const GUID& in_platform, std::uint32_t& io_hash) const override;

    // ---- object ----
    // "DataFileName" goes to the file-name setter; every other property to the generic one.
    bool SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value) override;
    // Unregisters the file first.
    bool Delete() override;
    // The target takes this parent plug-in id and registers its copy of the file name.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // Registers the file read (no "Loaded" notification).
    void OnLoaded() override;

private:
    // False (nothing changed) for the current name, a name that would leave the plug-in's
    // folder, or a value the generic set refuses; the media record follows the stored name.
    bool SetDataFileName(const PropertyDescriptor& in_key, const za::Variant& in_value);
    void RegisterFileUsage();
    void UnregisterFileUsage(const CStdStr<wchar_t>& in_fileName);

    std::uint32_t m_parentPluginId = 0xFFFFFFFFu;
    CachedFileUsage m_usage;
};
