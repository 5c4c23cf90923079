#pragma once
// Writing and reading whole documents through the service's file writer and reader.
#include <gtest/gtest.h>

#include <string>

#include "common/HandlerTestSupport.h"
#include "common/PersistTestDoubles.h"
#include "persist/document/PersistFileReader.h"
#include "persist/document/PersistFileWriter.h"

namespace ptest
{
// Writes one group holding the object; the open, the write and the close must succeed.
inline void WriteDocument(const std::string& in_native, const DocumentInfo& in_info, const char* in_szGroup,
                          IPersistable* in_pObject, bool in_bLegacySchema = false)
{
    CSmartPtr<IPersistFileWriter> writer;
    writer.Attach(new PersistFileWriter(WinText(in_native)));
    ASSERT_EQ(PersistResult::Ok, writer->Open(in_info, in_bLegacySchema));
    ElementGroups groups(1);
    groups[0].name = in_szGroup;
    groups[0].objects.emplace_back(in_pObject);
    ASSERT_EQ(PersistResult::Ok, writer->Write(groups));
    ASSERT_EQ(1, writer->Close());
}

// Reads the document (validated against the shipped schema); the read must not fail.
inline ElementGroups ReadDocument(const std::string& in_native, bool in_bCheckSchemaVersion = true)
{
    CSmartPtr<IPersistFileReader> reader;
    reader.Attach(new PersistFileReader(WinText(in_native)));
    EXPECT_EQ(PersistResult::Ok, reader->Open());
    ElementGroups groups;
    const PersistResult result = reader->Read(groups, in_bCheckSchemaVersion);
    LoadError error;
    reader->GetLoadError(error);
    EXPECT_FALSE(IsPersistFailure(result)) << htest::Narrow(error.message) << " line " << error.line;
    reader->Close();
    return groups;
}

// Reads the document as ReadDocument does; its object when it holds one group of one object,
// else null.
inline CSmartPtr<IZObject> ReadOnlyObject(const std::string& in_native)
{
    const ElementGroups groups = ReadDocument(in_native);
    CSmartPtr<IZObject> loaded;
    if (groups.size() == 1 && groups[0].objects.size() == 1)
        loaded = dynamic_cast<IZObject*>(groups[0].objects[0].Get());
    return loaded;
}
} // namespace ptest
