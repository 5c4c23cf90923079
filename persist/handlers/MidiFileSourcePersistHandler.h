#pragma once
// "MidiFileSource": the common object form, then the language, the MIDI file and the media ids
// (while the project keeps them in the work units).
#include "persist/handlers/ObjectPersistHandler.h"

class MidiFileSourcePersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "MidiFileSource"; }
    // "Comment", "PropertyList", "ReferenceList", "Language", "MidiFile", "MediaIDList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "Language", "MidiFile", "MediaIDList" as SourceElements reads them (Consumed; an empty text
    // sets nothing); other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The same three, each written only when it holds something (Consumed); other names as the
    // object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MidiFileSourcePersistHandler() override = default;
};
