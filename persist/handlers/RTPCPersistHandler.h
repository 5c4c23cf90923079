#pragma once
// "RTPC": a game-parameter control, the common object form with its properties, its references
// (the input it follows) and its curve.
#include "persist/handlers/ObjectPersistHandler.h"

class RTPCPersistHandler : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "RTPC"; }
    // "Comment", "PropertyList", "ReferenceList", "Curve".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

    // Gives a loaded curve to the control: Ok; Failed when the control already has one; other
    // pairs are ignored.
    PersistResult AttachChild(IPersistable* in_pParent, IPersistable* in_pChild) override;
    // "Curve": writes the control's curve through the handler of its type when it has one
    // (Consumed; UnknownElement when no handler writes that type; the curve's failure as it
    // came). InvalidObject when the object is no control. Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~RTPCPersistHandler() override = default;
};
