#include "core/repository/undo/UndoHelpers.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

namespace
{
// The one-argument form (type only) and the form with the quoted name.
struct ActionFormats
{
    const wchar_t* typeOnly;
    const wchar_t* withName;
};

const ActionFormats* FormatsOf(UndoHelpers::Action in_eAction)
{
    static const ActionFormats s_formats[] = {
        {L"Move %s", L"Move %s \"%s\""},   {L"Cut %s", L"Cut %s \"%s\""},       {L"Copy %s", L"Copy %s \"%s\""},
        {L"Paste %s", L"Paste %s \"%s\""}, {L"Create %s", L"Create %s"},          {L"Delete %s", L"Delete %s \"%s\""},
    };
    if (in_eAction < UndoHelpers::Move || in_eAction > UndoHelpers::Delete)
        return nullptr;
    return &s_formats[in_eAction];
}
} // namespace

void UndoHelpers::GetUndoName(const IZObject* in_pObject, Action in_eAction, CStdStr<wchar_t>& out_name)
{
    out_name.clear();
    const ActionFormats* pFormats = FormatsOf(in_eAction);
    if (!pFormats)
        return;
    const CStdStr<wchar_t> typeName =
        ZObjectHelpers::GetObjectTypeName(in_pObject ? in_pObject->GetType() : ZObjectType_None, false);
    // A creation never names the object.
    const CStdStr<wchar_t> objectName =
        (in_pObject && in_eAction != Create) ? in_pObject->GetName() : CStdStr<wchar_t>();
    if (objectName.empty())
        out_name.Format(pFormats->typeOnly, typeName.c_str());
    else
        out_name.Format(pFormats->withName, typeName.c_str(), objectName.c_str());
}

void UndoHelpers::GetUndoName(const std::vector<IZObject*>& in_objects, Action in_eAction, CStdStr<wchar_t>& out_name)
{
    out_name.clear();
    const ActionFormats* pFormats = FormatsOf(in_eAction);
    if (!pFormats)
        return;
    CStdStr<wchar_t> typeText;
    ZObjectHelpers::GetObjectsTypeName(in_objects, typeText);
    out_name.Format(pFormats->typeOnly, typeText.c_str());
}
