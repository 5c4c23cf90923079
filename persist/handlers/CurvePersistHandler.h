#pragma once
// The handler of data curves ("Curve") and 2-D paths ("Path2D"): one class, one instance per
// element name, the name given when the service creates it. The element is the common object
// form with a "PropertyList" and a "PointList" of the points.
#include <string>

#include "persist/handlers/ObjectPersistHandler.h"

class CurvePersistHandler : public ObjectPersistHandler
{
public:
    // "Curve" or "Path2D".
    explicit CurvePersistHandler(const char* in_szElementName);

    const char* GetElementName() const override { return m_elementName.c_str(); }
    // "PropertyList", then "PointList"; curves keep no comment.
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

    // "PointList": appends its points to the curve or path inside one load bracket, also when
    // the list fails (Consumed; Failed for an empty or unreadable X, Y, Z or flags text;
    // InvalidObject when the object is neither). A "Point" list broken by another element ends
    // there. Other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "PointList": writes the points when there are some (Consumed; InvalidObject when the
    // object is neither a curve nor a path). Other names as the object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~CurvePersistHandler() override = default;

private:
    const std::string m_elementName;
};
