#pragma once
// The import task of a reference column: points the row object's reference at the object that
// the cell's text names, by GUID in braces or by project path.
#include "base/strings/ROString.h"
#include "core/audiofiles/ZObjectImportTask.h"

namespace ImportFile
{
class ReferenceValueSetter : public ZObjectImportTask
{
public:
    ReferenceValueSetter(const ROString& in_name, const CStdStr<wchar_t>& in_value);

    // False, with one message, for no object, a name the object's class does not declare as a
    // reference, and a target that is missing or not accepted; false without a message when the
    // object's class has no description.
    bool Execute(IZObject* in_pObject, std::vector<CStdStr<wchar_t>>& io_messages) override;
    // "Set 'OutputBus' to '<text>'."
    CStdStr<wchar_t> Describe() const override;

private:
    ROString m_name;
    CStdStr<wchar_t> m_value;
};
} // namespace ImportFile
