#include "core/objects/project/UserPreferenceValues.h"

#include "base/strings/ROString.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"

namespace
{
ROString PreferencePropertyName(const CStdStr<wchar_t>& in_name)
{
    return ROString(in_name.c_str());
}

CStdStr<wchar_t> PreferenceWideName(const ROString& in_name)
{
    return CStdStr<wchar_t>(za::Utf8ToWide(in_name.c_str()).c_str());
}

CStdStr<wchar_t> CurrentPlatformName()
{
    const IProjectManager* pProjects = IProjectManager::m_pInstance;
    IDataManager* pRepository = IDataManager::Get();
    if (!pProjects || !pRepository)
        return {};
    const GUID platform = pProjects->CurrentPlatformGUID();
    if (platform == GUID{})
        return {};
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(platform));
    return object ? object->GetName() : CStdStr<wchar_t>();
}
} // namespace

void UserPreferenceValues::Address(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                                   Store& out_store, CStdStr<wchar_t>& out_name)
{
    out_name = in_section;
    if (!in_key.empty())
        out_name += L"\\" + in_key;
    if (out_name.Replace(L"<PROJECT>", nullptr) != 0)
        out_store = Store::Project;
    else if (out_name.Replace(L"<SESSION>", nullptr) != 0)
        out_store = Store::Session;
    else
        out_store = Store::User;
    out_name.Replace(L"\\\\", L"\\");
    if (out_name.find(L"<PLATFORM>") != CStdStr<wchar_t>::npos)
        out_name.Replace(L"<PLATFORM>", CurrentPlatformName().c_str());
}

bool UserPreferenceValues::Read(const IPropertySet* in_pObject, const CStdStr<wchar_t>& in_name,
                                za::Variant& out_value)
{
    return in_pObject && in_pObject->GetValue(PropertyDescriptor(GUID{}, PreferencePropertyName(in_name)), out_value);
}

void UserPreferenceValues::Write(IPropertySet* in_pObject, const CStdStr<wchar_t>& in_name, const za::Variant& in_value)
{
    if (!in_pObject)
        return;
    constexpr std::uint32_t kBits = IPropertySet::State_UndoOff | IPropertySet::State_CreateOnDemand;
    in_pObject->PushStateFlags(kBits);
    const PropertyDescriptor desc(GUID{}, PreferencePropertyName(in_name));
    // A value of another type is replaced, not converted.
    za::Variant previous;
    if (in_pObject->GetValue(desc, previous) && previous.m_vt != in_value.m_vt)
        in_pObject->RemoveValue(desc);
    in_pObject->SetValue(desc, in_value);
    in_pObject->PopStateFlags(kBits);
}

void UserPreferenceValues::ListKeys(const IPropertySet* in_pObject, const CStdStr<wchar_t>& in_section,
                                    std::vector<CStdStr<wchar_t>>& io_keys)
{
    if (!in_pObject)
        return;
    std::vector<ROString> names;
    in_pObject->GetPropertyNames(names);
    const CStdStr<wchar_t> prefix =
        !in_section.empty() && in_section.back() == L'\\' ? in_section : in_section + L"\\";
    for (const ROString& name : names)
    {
        const CStdStr<wchar_t> wide = PreferenceWideName(name);
        if (wide.size() > prefix.size() && wide.compare(0, prefix.size(), prefix) == 0)
            io_keys.push_back(wide.substr(prefix.size()));
    }
}

void UserPreferenceValues::Remove(IPropertySet* in_pObject, const CStdStr<wchar_t>& in_name)
{
    if (!in_pObject)
        return;
    std::vector<ROString> names;
    in_pObject->GetPropertyNames(names);
    const CStdStr<wchar_t> below = in_name + L"\\";
    for (const ROString& name : names)
    {
        const CStdStr<wchar_t> wide = PreferenceWideName(name);
        if (wide == in_name || wide.compare(0, below.size(), below) == 0)
            in_pObject->RemoveValue(PropertyDescriptor(GUID{}, name));
    }
}
