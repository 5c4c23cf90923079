#include "persist/handlers/WorkUnitPersistHandler.h"

#include <string_view>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/GuidText.h"
#include "base/system/CreateGuid.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/WorkUnitHelpers.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
const wchar_t* const kWorkUnitModeTexts[3] = {L"Standalone", L"Nested", L"Reference"};

enum class WorkUnitDocument
{
    Project,
    Own,
    Other
};

bool SameTextNoAsciiCase(const CStdStr<wchar_t>& in_left, const CStdStr<wchar_t>& in_right)
{
    return za::EqualsNoAsciiCase(std::wstring_view(in_left.c_str(), in_left.size()),
                                 std::wstring_view(in_right.c_str(), in_right.size()));
}

WorkUnitDocument DocumentOf(const IZObject& in_workUnit, const IZorrinDocumentWriter& in_writer)
{
    const CStdStr<wchar_t> documentPath = in_writer.GetFilePath();
    if (SameTextNoAsciiCase(za::Path(documentPath).GetFileExtension(),
                            DVFileExtensions::DottedExt(DVFileExtensions::k_csProjectFile)))
        return WorkUnitDocument::Project;
    CStdStr<wchar_t> ownPath;
    if (WorkUnitHelpers::GetWorkUnitFilePath(&in_workUnit, ownPath, false) &&
        SameTextNoAsciiCase(ownPath, documentPath))
        return WorkUnitDocument::Own;
    return WorkUnitDocument::Other;
}

GUID GuidAttribute(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) && szValue
               ? StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(szValue))
               : GUID{};
}
} // namespace

void WorkUnitPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    io_names.push_back(L"Comment");
    io_names.push_back(L"PropertyList");
    io_names.push_back(L"ReferenceList");
    io_names.push_back(L"ChildrenList");
}

PersistResult WorkUnitPersistHandler::LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    auto* pObject = dynamic_cast<IZObject*>(in_pObject);
    auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(in_pObject);
    if (pObject == nullptr || pWorkUnit == nullptr)
        return PersistResult::InvalidObject;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const CStdStr<wchar_t> modeText = PersistXml::WideAttribute(reader, "PersistMode");
    std::uint32_t mode = IZWorkUnit::PersistMode_Standalone;
    if (modeText == kWorkUnitModeTexts[IZWorkUnit::PersistMode_Nested])
        mode = IZWorkUnit::PersistMode_Nested;
    else if (modeText == kWorkUnitModeTexts[IZWorkUnit::PersistMode_Reference])
        mode = IZWorkUnit::PersistMode_Reference;

    PersistResult result = PersistResult::Continue;
    if (mode == IZWorkUnit::PersistMode_Reference)
    {
        // The placeholder never takes the written ID: the work unit it stands for owns it.
        pObject->PushStateFlags(IPropertySet::State_Loading);
        pObject->SetGuid(za::CreateGuid());
        pWorkUnit->InheritLoadingCategory();
        pObject->SetName(PersistXml::WideAttribute(reader, "Name"));
        pWorkUnit->SetLinkedID(GuidAttribute(reader, "ID"));
        pObject->RegisterInRepository();
    }
    else
    {
        result = ObjectPersistHandler::LoadAttributes(in_pObject, in_pReader);
        if (IsPersistFailure(result))
            return result;
        if (result == PersistResult::Continue && mode == IZWorkUnit::PersistMode_Nested)
            pWorkUnit->SetLinkedID(GuidAttribute(reader, "OwnerID"));
    }
    pWorkUnit->SetPersistMode(mode);
    return result;
}

PersistResult WorkUnitPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    const PersistResult result = ObjectPersistHandler::SaveAttributes(in_pObject, in_pWriter);
    if (IsPersistFailure(result))
        return result;
    auto* pObject = dynamic_cast<IZObject*>(in_pObject);
    if (pObject == nullptr || dynamic_cast<IZWorkUnit*>(in_pObject) == nullptr)
        return PersistResult::InvalidObject;
    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    std::uint32_t mode = IZWorkUnit::PersistMode_Reference;
    switch (DocumentOf(*pObject, *in_pWriter))
    {
    case WorkUnitDocument::Project:
        mode = IZWorkUnit::PersistMode_Standalone;
        break;
    case WorkUnitDocument::Own:
    {
        const IZWorkUnit* pParent = dynamic_cast<const IZWorkUnit*>(pObject->GetParent());
        if (pParent && pParent->IsPhysicalFolder())
            mode = IZWorkUnit::PersistMode_Standalone;
        else
        {
            writer.WriteAttributeString("OwnerID", StringHelp::ConvertDvGuidToString(pObject->GetParentGuid()));
            mode = IZWorkUnit::PersistMode_Nested;
        }
        break;
    }
    case WorkUnitDocument::Other:
        break;
    }
    writer.WriteAttributeString("PersistMode", kWorkUnitModeTexts[mode]);
    return result;
}

PersistResult WorkUnitPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                       IZorrinDocumentWriter* in_pWriter)
{
    auto* pObject = dynamic_cast<IZObject*>(in_pObject);
    if (pObject == nullptr || dynamic_cast<IZWorkUnit*>(in_pObject) == nullptr)
        return PersistResult::InvalidObject;
    switch (DocumentOf(*pObject, *in_pWriter))
    {
    case WorkUnitDocument::Own:
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    case WorkUnitDocument::Project:
        if (in_childName == L"ChildrenList")
            return PersistResult::Consumed;
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    case WorkUnitDocument::Other:
        break;
    }
    return PersistResult::Consumed;
}
