#pragma once
// The sound (object type 9): the leaf of the actor-mixer hierarchy, whose children are its
// sources. For each language it names one active source, shared by all platforms (the linked
// entry, null platform GUID) or chosen per platform; a voice can leave languages out per
// platform. Callers reach it with dynamic_cast from IZObject.
#include <cstdint>
#include <map>
#include <vector>

#include "core/objects/media/IZBaseMediaNode.h"

class IZSound : public IZAudioNode
{
public:
    // One active-source entry; the null platform GUID marks the linked entry of its language.
    class IActiveSourceItem
    {
    public:
        virtual const GUID& GetPlatformID() const = 0;
        // Borrowed: the source is a child of the sound.
        virtual IZObject* GetSource() const = 0;
        virtual ~IActiveSourceItem() = default;
    };
    // A language left out of the project on a platform.
    class IExclusionItem
    {
    public:
        virtual const GUID& GetPlatformID() const = 0;
        virtual std::uint32_t GetLanguageID() const = 0;
        virtual ~IExclusionItem() = default;
    };

    // The order of GUIDs as their 16 stored bytes (fields little-endian), compared unsigned.
    static bool GuidBytesLess(const GUID& in_left, const GUID& in_right);
    struct PlatformPtrLess
    {
        bool operator()(const GUID* in_pLeft, const GUID* in_pRight) const
        {
            return GuidBytesLess(*in_pLeft, *in_pRight);
        }
    };
    // Exclusions by platform (pointing at the entries' own GUIDs), then language id.
    using ExclusionList = std::multimap<const GUID*, std::uint32_t, PlatformPtrLess>;

    // Sets "IsVoice" on the shared key.
    virtual void SetIsVoice(bool in_bVoice) = 0;
    // "IsVoice" of the shared key; false when it cannot be read.
    virtual bool IsVoice() const = 0;
    // Makes the source of the GUID active on the platform. False when the GUID names no source
    // of this sound (logged while loading).
    virtual bool SetActiveSourceByID(const GUID& in_source, const CStdStr<wchar_t>& in_sourceText,
                                     const GUID& in_platform) = 0;
    // Makes the source active for its language on the platform, or on the linked entry when the
    // platform follows it. False for null or a source that is not a child of this sound.
    virtual bool SetActiveSource(IZObject* in_pSource, const GUID& in_platform) = 0;
    // The platform's own entry of the language, else its linked entry; null when neither.
    virtual CSmartPtr<IZObject> GetActiveSource(std::uint32_t in_language, const GUID& in_platform) const = 0;
    // Appends every entry (valid until the next change); true when the list is not empty after.
    virtual bool GetActiveSourceItems(std::vector<const IActiveSourceItem*>& io_items) const = 0;
    // The active source of the project's current language (voice) or of "SFX" (others).
    virtual CSmartPtr<IZObject> GetCurrentActiveSource(const GUID& in_platform, bool in_bAllowFallback,
                                                       bool* out_pUsedFallback) const = 0;
    // GetActiveSource; a voice without one falls back, when allowed and the project says so
    // ("UseDefaultLanguage"), to the project's "DefaultLanguage", and then sets the flag.
    virtual CSmartPtr<IZObject> GetActiveSourceForLanguage(std::uint32_t in_language, const GUID& in_platform,
                                                           bool in_bAllowFallback, bool* out_pUsedFallback) const = 0;
    // The number of children in the language.
    virtual std::uint32_t GetSourceCount(std::uint32_t in_language) const = 0;
    // Replaces the list with the children in the language, in child order.
    virtual void GetSources(std::uint32_t in_language, std::vector<CSmartPtr<IZObject>>& out_sources) const = 0;
    virtual void GetSourceIDs(std::uint32_t in_language, std::vector<GUID>& out_ids) const = 0;
    // False when the language is excluded on the platform.
    virtual bool IsLanguageIncluded(std::uint32_t in_language, const GUID& in_platform) const = 0;
    // Includes or excludes the language on the platform; nothing when already so.
    virtual void SetLanguageIncluded(std::uint32_t in_language, const GUID& in_platform, bool in_bIncluded) = 0;
    // Adds every exclusion (duplicates kept).
    virtual void GetExclusionItems(ExclusionList& io_items) const = 0;
    // Whether the platform has no entry of its own for the language.
    virtual bool IsActiveSourceLinked(std::uint32_t in_language, const GUID& in_platform) const = 0;
    // Links the platform to the language's linked entry, or gives it an entry of its own (a copy
    // of the linked one). False, with nothing recorded, when already so.
    virtual bool SetActiveSourceLinked(std::uint32_t in_language, bool in_bLinked, const GUID& in_platform) = 0;
    // Whether some platform has an entry of its own for the language.
    virtual bool HasUnlinkedActiveSource(std::uint32_t in_language) const = 0;
};
