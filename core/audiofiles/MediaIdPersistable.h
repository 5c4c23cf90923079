#pragma once
// Stands for the whole media-id manager in the document list of the media-ids document; the
// persistence service finds the document's handler by its type name "MediaIDs". It lives on the
// stack of one save, so its references count nothing.
#include "core/objectmodel/IPropertySet.h"

class MediaIdPersistable final : public IPersistable
{
public:
    CStdStr<wchar_t> GetTypeName() const override { return L"MediaIDs"; }
    std::uint32_t AddRef() override { return 0; }
    std::uint32_t Release() override { return 0; }
};
