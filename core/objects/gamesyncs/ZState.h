#pragma once
// A state of a state group (type 15). The state named "None" stands for no state; once named so
// it stays the None state. Its short id is the name's hash, unique among its siblings.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZState.h"

class ZState final : public ZObjectBase<IZState, 0>
{
    using Base = ZObjectBase<IZState, 0>;

public:
    explicit ZState(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_State; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInParent; }
    CStdStr<wchar_t> GetTypeName() const override { return L"State"; }
    // The base rename; then the name "None" (exactly) makes this the None state.
    void SetName(const CStdStr<wchar_t>& in_name) override;

    void SetAsNoneState() override;
    bool IsNoneState() const override { return m_bNone; }

private:
    bool m_bNone = false;
};
