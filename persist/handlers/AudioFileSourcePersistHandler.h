#pragma once
// "AudioFileSource": the common object form, then the language, the audio file, the property
// curves, the media ids (while the project keeps them in the work units) and the inner objects.
#include "persist/handlers/PluginPersistHandler.h"

class AudioFileSourcePersistHandler final : public PluginPersistHandler
{
public:
    const char* GetElementName() const override { return "AudioFileSource"; }
    // "Comment", "PropertyList", "ReferenceList", "Language", "AudioFile", "PropertyCurveList",
    // "MediaIDList", "PluginInnerObjectList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "Language", "AudioFile", "MediaIDList" as SourceElements reads them (Consumed; an empty
    // text sets nothing); other elements as the plug-in host form reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The same three, each written only when it holds something (Consumed); other names as the
    // plug-in host form writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~AudioFileSourcePersistHandler() override = default;
};
