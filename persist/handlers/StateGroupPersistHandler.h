#pragma once
// "StateGroup": the common object form, its states as children, then its own "TransitionList"
// (read and written here, not by the handler registered under that name).
#include "persist/handlers/ObjectPersistHandler.h"

class StateGroupPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "StateGroup"; }
    // "Comment", "PropertyList", "ChildrenList", "TransitionList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

    // "TransitionList": adds each transition read (Consumed). Failed for a time that is no number
    // or a shared flag other than "0", "1", "true" or "false" (any case); a reference's failure
    // as it came. InvalidObject for an object that is no state group. Other elements as the
    // object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "TransitionList": written only when the group has transitions (Consumed either way;
    // InvalidObject for no state group). Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~StateGroupPersistHandler() override = default;
};
