#pragma once
// The records that documents, handlers and their callers exchange.
#include <cstdint>
#include <string>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/SmartPtr.h"
#include "persist/service/DocumentType.h"
#include "core/services/PersistResult.h"

// Why a document could not be read, and where.
struct LoadError
{
    PersistResult code = PersistResult::Failed;
    std::int32_t line = 0;
    std::int32_t column = 0;
    CStdStr<wchar_t> message;
};

// The identity of a document, as its frame holds it.
struct DocumentInfo
{
    DV::ZorrinAuthoringAPI::DvGuid ID;
    Persist::DocumentType Type = Persist::DocumentType_Unknown;
    DV::ZorrinAuthoringAPI::DvGuid RootDocumentID;
};

// One child element of a document's root: its name and the objects of its elements, in
// document order. A reader adds a null entry for an element whose handler creates no object.
struct ElementGroup
{
    std::string name; // UTF-8
    std::vector<CSmartPtr<IPersistable>> objects;
};
using ElementGroups = std::vector<ElementGroup>;
