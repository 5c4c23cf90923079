#pragma once
// The handler of data curves ("Curve") and 2-D paths ("Path2D"): one class, one instance per
// element name, the name given when the service creates it. The points' own format is read and
// written by the curve format's overrides; until then the element holds the common object form.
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

protected:
    ~CurvePersistHandler() override = default;

private:
    const std::string m_elementName;
};
