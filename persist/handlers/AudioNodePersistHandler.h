#pragma once
// An object element of the audio hierarchy: the common object form, the children, positioning
// and states, each written and read by the handler registered under its name, then (for the
// types that keep one) a list of the type's own, written last so that the children it refers to
// exist when it is read.
#include <vector>

#include "persist/handlers/ObjectPersistHandler.h"

class AudioNodePersistHandler : public ObjectPersistHandler
{
public:
    // The element name and the name of the type's own list (null for none); both must outlive
    // the handler (literals).
    explicit AudioNodePersistHandler(const char* in_szElementName, const char* in_szOwnList = nullptr);

    const char* GetElementName() const override { return m_szElementName; }
    // "Comment", "PropertyList", "ReferenceList", "ChildrenList", "PositioningInfo", "StateInfo",
    // then the own list when there is one.
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

protected:
    ~AudioNodePersistHandler() override = default;

    // Whether the reader stands on the own list's element / the name is the own list's.
    bool IsOwnList(IZorrinDocumentReader* in_pReader) const;
    bool IsOwnList(const CStdStr<wchar_t>& in_childName) const;

private:
    const char* m_szElementName;
    const char* m_szOwnList;
};
