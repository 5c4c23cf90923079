#pragma once
// An external source (object type 55): a source with a language but no file, duration or media;
// the game names its media at run time. Its short id follows its name without being indexed.
#include <cstdint>

#include "core/objects/media/IZExternalSource.h"
#include "core/objects/media/ZAudioSourceBase.h"

class ZExternalSource final : public ZAudioSourceBase<IZExternalSource>
{
    using Base = ZAudioSourceBase<IZExternalSource>;

public:
    explicit ZExternalSource(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ExternalSource; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameUnindexed; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ExternalSource"; }

    // No factory defaults: only a default name that no other external source has
    // ("External_Source", then "External_Source_01", ...).
    void InitNewObject() override;
    // The short id is the name's hash, so it follows the name.
    void SetName(const CStdStr<wchar_t>& in_name) override;
    // Unbounded: 0 and the largest single-precision value; false.
    bool GetDurationRange(double& out_min, double& out_max) override;
};
