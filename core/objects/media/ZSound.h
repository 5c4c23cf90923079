#pragma once
// The sound (object type 9): the MIDI-node chain with the sound's sources, their active-source
// entries per language and platform, and the languages a voice leaves out per platform. It
// assigns a language's first source as its linked active source, relinks the platforms when a
// language keeps one source, repairs languages without a linked entry after loading, and
// estimates how long it plays. Main thread only.
#include <cstdint>
#include <vector>

#include "core/objects/media/IZSound.h"
#include "core/objects/media/ZMidiNode.h"

class ZSound final : public ZMidiNode<IZSound>
{
    using Base = ZMidiNode<IZSound>;

public:
    // One active-source entry. The source is not counted: it is a child of the sound, and its
    // entries leave with it.
    class ActiveSourceItem final : public IActiveSourceItem
    {
    public:
        ActiveSourceItem(IZObject* in_pSource, const GUID& in_platform) : m_pSource(in_pSource), m_platform(in_platform)
        {
        }
        const GUID& GetPlatformID() const override { return m_platform; }
        IZObject* GetSource() const override { return m_pSource; }

    private:
        IZObject* m_pSource;
        GUID m_platform;
    };

    class ExclusionItem final : public IExclusionItem
    {
    public:
        ExclusionItem(std::uint32_t in_language, const GUID& in_platform) : m_language(in_language), m_platform(in_platform)
        {
        }
        const GUID& GetPlatformID() const override { return m_platform; }
        std::uint32_t GetLanguageID() const override { return m_language; }

    private:
        std::uint32_t m_language;
        GUID m_platform;
    };

    explicit ZSound(std::uint32_t in_creationFlags);
    ~ZSound() override;

    ZObjectType GetType() const override { return ZObjectType_Sound; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Sound"; }
    bool GetNodeFlag() const override { return true; }
    // A sound holds voice when it is one.
    bool AnyChildTrue() override { return IsVoice(); }

    // The chain's defaults, then the factory "Volume" of the current platform stored on that
    // key, silently, so that every new sound keeps the volume it was made with.
    void ResetToDeclaredDefaults() override;
    // One undo step. Outside loading, a set "IsVoice" announces "ObjectSubTypeChanged" and a set
    // "IsLoopingEnabled" tells the sources' conversion settings.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // The values, then the active sources of every language with an entry on either platform.
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override;
    // Kind 2 and the largest float both ways for an infinite loop; 0 and 0 without an active
    // source; 0 to the largest float (kind 1) for an external source or a source plug-in that
    // cannot tell. Otherwise the active source's time with loops, pitch and initial delay.
    void GetDuration(const GUID& in_platform, std::int32_t in_language, std::int32_t& out_kind, float& out_min,
                     float& out_max) override;
    // Outside loading, the first source of a language becomes its linked active source, and an
    // audio file source's conversion settings hear of it.
    bool AddChild(IZObject* in_pChild) override;
    // One undo step. A language left with one source has it as linked entry on every platform;
    // removing a language's last source announces "ActiveSourceChanged" with its GUID.
    bool RemoveChild(IZObject* in_pChild) override;
    // False for a target that is no sound. With children, the copies are active where their
    // originals are, linked or not alike.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // The chain's properties, then the looping and streaming settings; false at the first refused.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;

    // Whether the sound is included on the platform and, for a voice, the language too.
    bool IsIncludedDefault(const GUID& in_platform, std::uint32_t in_language, bool in_bWithAncestors) const;

    void SetIsVoice(bool in_bVoice) override;
    bool IsVoice() const override;
    bool SetActiveSourceByID(const GUID& in_source, const CStdStr<wchar_t>& in_sourceText,
                             const GUID& in_platform) override;
    bool SetActiveSource(IZObject* in_pSource, const GUID& in_platform) override;
    CSmartPtr<IZObject> GetActiveSource(std::uint32_t in_language, const GUID& in_platform) const override;
    bool GetActiveSourceItems(std::vector<const IActiveSourceItem*>& io_items) const override;
    CSmartPtr<IZObject> GetCurrentActiveSource(const GUID& in_platform, bool in_bAllowFallback,
                                               bool* out_pUsedFallback) const override;
    CSmartPtr<IZObject> GetActiveSourceForLanguage(std::uint32_t in_language, const GUID& in_platform,
                                                   bool in_bAllowFallback, bool* out_pUsedFallback) const override;
    std::uint32_t GetSourceCount(std::uint32_t in_language) const override;
    void GetSources(std::uint32_t in_language, std::vector<CSmartPtr<IZObject>>& out_sources) const override;
    void GetSourceIDs(std::uint32_t in_language, std::vector<GUID>& out_ids) const override;
    bool IsLanguageIncluded(std::uint32_t in_language, const GUID& in_platform) const override;
    void SetLanguageIncluded(std::uint32_t in_language, const GUID& in_platform, bool in_bIncluded) override;
    void GetExclusionItems(ExclusionList& io_items) const override;
    bool IsActiveSourceLinked(std::uint32_t in_language, const GUID& in_platform) const override;
    bool SetActiveSourceLinked(std::uint32_t in_language, bool in_bLinked, const GUID& in_platform) override;
    bool HasUnlinkedActiveSource(std::uint32_t in_language) const override;

    // Makes the source the entry of its language on the platform, without undo or announcement.
    // False for null or a source that is not a child of this sound.
    bool StoreActiveSource(IZObject* in_pSource, const GUID& in_platform);
    // Erases every entry of the source (recording each); whether any was erased.
    bool RemoveActiveSourcesOf(IZObject* in_pSource);

protected:
    // The chain's steps, then every language of the children without a linked entry gets its
    // first source as one, reported to the project-load log.
    void OnLoaded() override;

private:
    bool IsLoading() const { return (GetStateFlags() & IPropertySet::State_Loading) != 0; }
    const ActiveSourceItem* FindActiveSource(std::uint32_t in_language, const GUID& in_platform) const;
    void EraseActiveSource(const ActiveSourceItem* in_pItem);
    void InsertActiveSource(IZObject* in_pSource, const GUID& in_platform);
    void GetActiveSourcePlatforms(std::uint32_t in_language, std::vector<GUID>& io_platforms) const;
    // Gives each platform without an entry of the language the language's first child; whether
    // any entry was added.
    bool EnsureActiveSources(std::uint32_t in_language, const std::vector<GUID>& in_platforms);
    IZObject* FirstSourceOf(std::uint32_t in_language) const;
    // Tells the conversion settings of the given audio file source, or of every one among the
    // children, that its converted file is out of date; views hold their refresh meanwhile.
    void NotifySourcesConversionChanged(const PropertyDescriptor& in_key, IZObject* in_pSource);
    // The languages of the children, ascending.
    std::vector<std::uint32_t> ChildLanguages() const;

    // Ordered by source GUID, then platform GUID, both as stored bytes.
    std::vector<ActiveSourceItem> m_activeSources;
    // Ordered by language id, higher first, then platform GUID as stored bytes.
    std::vector<ExclusionItem> m_exclusions;
};
