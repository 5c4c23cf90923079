#pragma once
// The handler base of the sub-track items that play a source (audio clips, MIDI clips): the
// element names the source in a reference element of its own ("Name", "ID"; no "WorkUnitID").
#include <initializer_list>

#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicClipSourcePersistHandler : public ListedObjectPersistHandler
{
public:
    // The element name, the name of the source's reference element and the child names in save
    // order (literals).
    MusicClipSourcePersistHandler(const char* in_szElementName, const wchar_t* in_szSourceRef,
                                  std::initializer_list<const wchar_t*> in_childNames);

    // The source reference gives the item its source GUID (the null GUID when "ID" is missing);
    // when the GUID names no source the item keeps the name the document gives it. Consumed;
    // XmlError when the document ends inside the reference; InvalidObject for no sub-track item.
    // Other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The source reference: the source's name and GUID; when the GUID names no source (deleted,
    // or in a work unit not loaded) the stored GUID with the item's own name, which it took from
    // the source; nothing for an item without a source GUID. Consumed; InvalidObject for no
    // sub-track item. Other names as the object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~MusicClipSourcePersistHandler() override = default;

private:
    const wchar_t* m_szSourceRef;
};
