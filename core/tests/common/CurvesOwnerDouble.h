#pragma once
// An object that holds curves as audio sources do (type audio-file source): a map by name and
// the set of its generated default curves.
#include "common/MixinTestClasses.h"
#include "core/tests/common/CurveMapOwner.h"

namespace ctest
{
class CurvesOwnerDouble final : public CurveMapOwner<ZObjectBase<IZObject, 0>>
{
public:
    CurvesOwnerDouble() : CurveMapOwner<ZObjectBase<IZObject, 0>>(&mtest::ClassIdOf<ZObjectType_AudioFileSource>(), 0)
    {
    }
    ZObjectType GetType() const override { return ZObjectType_AudioFileSource; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"AudioFileSource"; }
};

} // namespace ctest
