#pragma once
// The attenuation (type 42): how a positioned sound changes with distance. Per curve type it
// keeps a linked entry shared by every platform and, for each unlinked platform, an entry of its
// own; an entry says which curve to use and may hold a curve object of its own.
#include <cstdint>
#include <map>

#include "base/strings/GuidLess.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objects/positioning/IPositioningBase.h"

class IZAttenuation : public IPositioningBase
{
public:
    enum CurveType : std::int32_t
    {
        VolumeDry = 0,
        VolumeWetGame = 1,
        VolumeWetUser = 2,
        LowPassFilter = 3,
        HighPassFilter = 4,
        Spread = 5,
        Focus = 6,
        // What an unknown text gives; not a curve type.
        CurveTypeInvalid = 7,
    };
    static constexpr std::int32_t kCurveTypeCount = 7;

    enum CurveToUse : std::int32_t
    {
        None = 0,
        UseVolumeDry = 1,
        Custom = 2,
        // What an unknown text gives; not a choice.
        CurveToUseInvalid = 3,
    };

    struct CurveUsageInfo
    {
        CurveToUse curveToUse = None;
        // Kept even when the entry does not use it.
        CSmartPtr<IZCurve> curve;
    };
    // Platforms in GUID order (two little-endian 64-bit halves); the null GUID first.
    using PlatformCurves = std::map<GUID, CurveUsageInfo, GuidLess>;
    using CurveTable = std::map<std::int32_t, PlatformCurves>;

    // Sets the entry's curve to use and, when the entry has no curve, its curve; the linked
    // entry when the platform is linked. Custom without a curve creates one (from the dry curve
    // when the entry used it). One undo step.
    virtual void SetCurve(CurveType in_type, const GUID& in_platform, CurveToUse in_use, IZCurve* in_pCurve,
                          bool in_bReleasePrevious) = 0;
    // The curve of the entry in effect for the platform, whatever its use; null when none.
    virtual CSmartPtr<IZCurve> GetCurve(CurveType in_type, const GUID& in_platform) const = 0;
    // None when the type or the entry is missing.
    virtual CurveToUse GetCurveToUse(CurveType in_type, const GUID& in_platform) const = 0;
    // Replaces the output by a copy of the whole table (with its own references).
    virtual void GetCurveUsages(CurveTable& out_table) const = 0;
    // True for the null GUID and for a platform without an entry of its own.
    virtual bool IsCurveLinked(CurveType in_type, const GUID& in_platform) const = 0;
    // Whether any platform of the project uses the linked entry (false without platforms).
    virtual bool HasLinkedCurve(CurveType in_type) const = 0;
    virtual bool HasUnlinkedCurve(CurveType in_type) const = 0;
    // Links or unlinks one platform; an unlinked platform starts with a copy of what it used.
    // False, recording nothing, when already in that state.
    virtual bool SetCurveLinked(CurveType in_type, const GUID& in_platform, bool in_bLinked) = 0;
};
