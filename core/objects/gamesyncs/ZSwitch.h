#pragma once
// A switch (type 13): one value of its switch group. Its short id is the name's hash, unique
// among the switches of its group only.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZSwitch.h"

class ZSwitch final : public ZObjectBase<IZSwitch, 0>
{
    using Base = ZObjectBase<IZSwitch, 0>;

public:
    explicit ZSwitch(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Switch; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInParent; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Switch"; }
    // The name hash is the short id, so it follows the name.
    void SetName(const CStdStr<wchar_t>& in_name) override;
};
