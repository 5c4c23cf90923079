#include "core/repository/DefaultPropertySet.h"

#include "base/strings/Utf8.h"
#include "core/repository/IDefaultValuesManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"

namespace
{
CSmartPtr<IProjectLoadLogger::ILogSubItem> Text(const CStdStr<wchar_t>& in_text)
{
    CSmartPtr<IProjectLoadLogger::ILogSubItem> item;
    item.Attach(new ProjectLoadLogSubItems::StringLogSubItem(in_text));
    return item;
}
} // namespace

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
    if (m_pManager)
        m_pManager->SetModified();
    IProjectLoadLogger* pLogger = za::FindService<IProjectLoadLogger>(ServiceId::ProjectLoadLogger);
    if (!pLogger)
        return;
    za::Variant text(in_value);
    CStdStr<wchar_t> valueText;
    if (za::VariantChangeType(text, za::VT_BSTR))
        valueText = text.Text();
    pLogger->AddEntry(in_kind == 0 ? s_duplicate : s_platform,
                      {Text(GetClassName()), Text(CStdStr<wchar_t>(za::Utf8ToWide(in_desc.name.c_str()).c_str())),
                       Text(valueText)});
}
