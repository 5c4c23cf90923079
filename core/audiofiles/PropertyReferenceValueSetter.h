#pragma once
// The import task of a column named after a property or a reference: sets the cell's typed value
// on the row's object, converted to the property's type and checked against its range, or points
// the reference at the object that the value names (a GUID or a project path).
#include "base/data/DvVariant.h"
#include "base/strings/ROString.h"
#include "core/audiofiles/ZObjectImportTask.h"

namespace ImportFile
{
class PropertyReferenceValueSetter : public ZObjectImportTask
{
public:
    // Keeps the name and a copy of the value.
    PropertyReferenceValueSetter(const ROString& in_name, const DV::ZorrinAuthoringAPI::DvVariant& in_value);

    // A reference of the name wins over a property of the same name. False, with one message,
    // for no object, an unknown name, a read-only property, a value that does not convert or is
    // out of range, and a reference whose target is missing or not accepted; the object keeps
    // its value then.
    bool Execute(IZObject* in_pObject, std::vector<CStdStr<wchar_t>>& io_messages) override;
    // "Set 'Volume' to '-3'."
    CStdStr<wchar_t> Describe() const override;

private:
    bool SetProperty(IZObject& io_object, std::vector<CStdStr<wchar_t>>& io_messages) const;

    ROString m_name;
    DV::ZorrinAuthoringAPI::DvVariant m_value;
};
} // namespace ImportFile
