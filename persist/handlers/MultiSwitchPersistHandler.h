#pragma once
// The element of a multi-switch object: the base handler's children, then "ArgumentList" and
// "EntryList" (see MultiSwitchLists), read and written here rather than by registered handlers.
#include <initializer_list>
#include <vector>

#include "persist/handlers/MultiSwitchLists.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"

template <class TBase>
class MultiSwitchPersistHandler : public TBase
{
public:
    // The base's element name and child names.
    MultiSwitchPersistHandler(const char* in_szElementName, std::initializer_list<const wchar_t*> in_childNames)
        : TBase(in_szElementName, in_childNames)
    {
    }

    // The base's names, then "ArgumentList" and "EntryList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override
    {
        TBase::GetChildElementNames(io_names);
        io_names.push_back(L"ArgumentList");
        io_names.push_back(L"EntryList");
    }
    // The two lists as MultiSwitchLists::Load reads them; other elements as the base reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override
    {
        if (MultiSwitchLists::IsListElement(in_pReader))
            return MultiSwitchLists::Load(in_pObject, in_pReader);
        return TBase::LoadChildElement(in_pObject, in_pReader);
    }
    // The two lists as MultiSwitchLists::Save writes them; other names as the base.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override
    {
        if (MultiSwitchLists::IsListName(in_childName))
            return MultiSwitchLists::Save(in_childName, in_pObject, in_pWriter);
        return TBase::SaveChildElement(in_childName, in_pObject, in_pWriter);
    }

protected:
    ~MultiSwitchPersistHandler() override = default;
};
