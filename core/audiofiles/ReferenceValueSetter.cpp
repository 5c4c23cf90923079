#include "core/audiofiles/ReferenceValueSetter.h"

#include <string>

#include "base/strings/DisplayText.h"
#include "base/strings/WideFormat.h"
#include "core/audiofiles/ImportValueHelpers.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/plugins/PluginInfo.h"

namespace ImportFile
{
ReferenceValueSetter::ReferenceValueSetter(const ROString& in_name, const CStdStr<wchar_t>& in_value)
    : m_name(in_name), m_value(in_value)
{
}

bool ReferenceValueSetter::Execute(IZObject* in_pObject, std::vector<CStdStr<wchar_t>>& io_messages)
{
    if (!in_pObject)
    {
        io_messages.push_back(StringHelp::Localize(L"No object, cannot assign reference."));
        return false;
    }
    const PluginInfo* pDescription = ImportValueHelpers::FindClassDescription(in_pObject);
    if (!pDescription)
        return false;
    PluginProperty* pReference = pDescription->Reference(m_name);
    if (!pReference)
    {
        io_messages.emplace_back(za::FormatWide(L"Reference '{0}' does not exist for this object.",
                                                std::wstring(CStdStr<wchar_t>(std::string(m_name.c_str())))));
        return false;
    }
    const CSmartPtr<IZObject> target = ImportValueHelpers::ResolveTarget(m_value);
    return ImportValueHelpers::SetResolvedReference(*in_pObject, *pReference, m_name, target.Get(), m_value,
                                                    io_messages);
}

CStdStr<wchar_t> ReferenceValueSetter::Describe() const
{
    CStdStr<wchar_t> text;
    text.Format(L"Set '%s' to '%s'.", CStdStr<wchar_t>(std::string(m_name.c_str())).c_str(), m_value.c_str());
    return text;
}
} // namespace ImportFile
