#include "core/objects/modulators/PerPlatformValueCopy.h"

#include <vector>

#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/Platforms.h"

bool PerPlatformValueCopy::CopyValue(const IPropertySet& in_source, const ROString& in_name, IPropertySet* in_pTarget)
{
    if (!in_pTarget)
        return false;
    for (const GUID& platform : Platforms::GetPlatformList())
    {
        const PropertyDescriptor desc(platform, in_name);
        za::Variant value;
        if (!in_source.GetValue(desc, value))
            value = za::Variant();
        if (in_pTarget->SetValue(desc, value))
            continue;
        // The target refuses a value it already holds; that is no failure (a linked target holds
        // one value for the platforms that share it).
        za::Variant held;
        if (!in_pTarget->GetValue(desc, held) || !(held == value))
            return false;
    }
    return true;
}

void PerPlatformValueCopy::CopyValues(const IPropertySet& in_source, IPropertySet* in_pTarget)
{
    if (!in_pTarget)
        return;
    std::vector<ROString> names;
    in_source.GetPropertyNames(names);
    for (const ROString& name : names)
        CopyValue(in_source, name, in_pTarget);
}
