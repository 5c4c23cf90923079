#pragma once
// A fade of a music transition (object type 40): one of the transition's four slots holds it,
// and its owner is that transition.
#include <cstdint>

#include "core/objects/music/IZMusicFade.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicFade final : public ZObjectBase<IZMusicFade, 1>
{
    using Base = ZObjectBase<IZMusicFade, 1>;

public:
    explicit ZMusicFade(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicFade; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicFade"; }

    void SetTransitionFadeType(std::int32_t in_type) override { m_transitionFadeType = in_type; }
    // A value set on a held fade is announced as a change of its transition.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // A held fade leaves its slot first.
    bool Delete() override;
    // "<node>[<transition's qualifier>]"; empty for a fade no transition holds.
    CStdStr<wchar_t> GetNameQualifier() const override;

private:
    std::int32_t m_transitionFadeType = 5;
};
