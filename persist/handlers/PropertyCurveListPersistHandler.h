#pragma once
// "PropertyCurveList": the curves an object owns per property, each in a "PropertyCurve"
// naming the property; curves left at their defaults are not written. Creates no object; one
// instance serves every document.
#include "persist/handlers/ElementPersistHandler.h"

class PropertyCurveListPersistHandler : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "PropertyCurveList"; }

    // Reads one "PropertyCurve" and installs its curve under the property name (an absent name
    // gives the empty one); Consumed. Continue for another element; InvalidObject when the
    // object owns no curves; UnknownElement when no handler reads the curve element; Failed when
    // the loaded object is no curve; a nested failure as it came.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Writes the whole element, or nothing when every curve is a default one; Consumed.
    // InvalidObject when the object owns no curves; a curve's failure as it came (the document
    // is then not complete). A curve whose type no handler writes leaves its "PropertyCurve"
    // empty and is reported.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~PropertyCurveListPersistHandler() override = default;
};
