#include "base/strings/Utf8.h"
#include "persist/document/IPersistFileReader.h"
#include "persist/document/IPersistFileWriter.h"
#include "persist/service/PersistService.h"

int PersistService::ReadUserProjectSettings(const CStdStr<wchar_t>& in_path, std::vector<Item>& io_items)
{
    CSmartPtr<IPersistFileReader> reader;
    reader.Attach(CreateReader(in_path));
    if (!reader)
        return static_cast<int>(PersistResult::Failed);
    PersistResult result = reader->Open();
    if (result != PersistResult::Ok)
        return static_cast<int>(result);
    ElementGroups groups;
    result = reader->Read(groups, true);
    reader->Close();
    for (ElementGroup& group : groups)
    {
        Item item;
        item.name = CStdStr<wchar_t>(za::Utf8ToWide(group.name).c_str());
        item.objects = std::move(group.objects);
        io_items.push_back(std::move(item));
    }
    return static_cast<int>(result);
}

int PersistService::WriteUserProjectSettings(const CStdStr<wchar_t>& in_path, const std::vector<Item>& in_items)
{
    CSmartPtr<IPersistFileWriter> writer;
    writer.Attach(CreateWriter(in_path));
    if (!writer)
        return static_cast<int>(PersistResult::Failed);
    DocumentInfo info;
    info.Type = Persist::DocumentType_UserProjectSettings;
    PersistResult result = writer->Open(info, false);
    if (result != PersistResult::Ok)
        return static_cast<int>(result);
    ElementGroups groups;
    for (const Item& item : in_items)
        groups.push_back({za::WideToUtf8(item.name.c_str()), item.objects});
    result = writer->Write(groups);
    const int committed = writer->Close();
    if (result != PersistResult::Ok)
        return static_cast<int>(result);
    return committed == 1 ? 1 : static_cast<int>(PersistResult::Failed);
}
