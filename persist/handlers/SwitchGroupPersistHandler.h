#pragma once
// "SwitchGroup": the common object form, its switches as children, then "SwitchOnRTPC": the game
// parameter the group follows and the curve that maps it to switches.
#include "persist/handlers/ObjectPersistHandler.h"

class SwitchGroupPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "SwitchGroup"; }
    // "Comment", "PropertyList", "ChildrenList", "SwitchOnRTPC".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

    // "SwitchOnRTPC": binds the game parameter and takes the curve that follows it when its
    // element's handler makes one (an element without handler is skipped): Consumed; a failure of
    // the reference or the curve as it came. InvalidObject for no switch group. Other elements
    // as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "SwitchOnRTPC": written only when the group has a curve and a game parameter (Consumed;
    // UnknownElement when no handler writes the curve's type; the curve's failure as it came;
    // InvalidObject for no switch group). Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~SwitchGroupPersistHandler() override = default;
};
