#include "core/repository/DefaultPropertySet.h"

#include "base/strings/Utf8.h"
#include "core/objectmodel/ObjectModelEnvironment.h"
#include "core/repository/IDefaultValuesManager.h"

CStdStr<wchar_t> DefaultPropertySet::GetClassName() const
{
    return m_pManager ? m_pManager->GetClassName(GetClassId()) : PlainPropertySet<1>::GetClassName();
}

void DefaultPropertySet::LogPropertyLoadIssue(int in_kind, const PropertyDescriptor& in_desc,
                                              const za::Variant& in_value)
{
    static const ROString s_duplicate("DuplicateSharedPropertyValue");
    static const ROString s_platform("PlatformSpecifiedForSharedPropertyValue");
    if (in_kind != 0 && in_kind != 1)
        return;
    za::Variant text(in_value);
    CStdStr<wchar_t> valueText;
    if (za::VariantChangeType(text, za::VT_BSTR))
        valueText = text.Text();
    if (m_pManager)
        m_pManager->SetModified();
    ObjectModelEnvironment::Get().LogProjectLoad(
        in_kind == 0 ? s_duplicate : s_platform,
        {GetClassName(), CStdStr<wchar_t>(za::Utf8ToWide(in_desc.name.c_str()).c_str()), valueText});
}
