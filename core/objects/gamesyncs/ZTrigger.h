#pragma once
// A trigger (type 41): a game sync that the game fires. Its short id is the name's hash, unique
// among triggers.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZSwitch.h"

class ZTrigger final : public ZObjectBase<IZTrigger, 0>
{
    using Base = ZObjectBase<IZTrigger, 0>;

public:
    explicit ZTrigger(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Trigger; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInType; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Trigger"; }
    // The name hash is the short id, so it follows the name.
    void SetName(const CStdStr<wchar_t>& in_name) override;
};
