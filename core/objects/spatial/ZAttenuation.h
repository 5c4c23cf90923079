#pragma once
// The attenuation (type 42): a maximum radius, a cone and one curve choice per curve type and
// platform, linked or not. It owns its custom curves (data curves), keeps them within
// [0, "RadiusMax"] and its cone angles ordered, repairs them after loading and carries them
// through deletion and copies. Main thread only.
#include "core/objects/positioning/IZAttenuation.h"
#include "core/objects/positioning/PositioningBase.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/TypedObjectUndo.h"

class ZAttenuation final : public PositioningBase<IZAttenuation, 1>
{
    using Base = PositioningBase<IZAttenuation, 1>;

public:
    struct ZAttenuationUndo_SetCurve_Data
    {
        CurveToUse curveToUse = None;
        GUID curve{};
    };

    // Puts back the entry's curve to use and curve (by GUID); "Change Attenuation Curve To Use".
    class ZAttenuationUndo_SetCurve : public SimpleAttributeUndo<ZAttenuation, ZAttenuationUndo_SetCurve_Data>
    {
    public:
        ZAttenuationUndo_SetCurve(const ZAttenuation* in_pAttenuation, const ZAttenuationUndo_SetCurve_Data& in_data,
                                  CurveType in_type, const GUID& in_platform);
        bool Swap() override;

    private:
        CurveType m_type;
        GUID m_platform;
    };

    // Puts back the link state of one platform's curve; "Link ..." or "Unlink Attenuation Curve".
    class ZAttenuationUndo_CurveSetLinked : public SimpleAttributeUndo<ZAttenuation, bool>
    {
    public:
        ZAttenuationUndo_CurveSetLinked(const ZAttenuation* in_pAttenuation, bool in_bLinked, CurveType in_type,
                                        const GUID& in_platform);
        bool Swap() override;

    private:
        CurveType m_type;
        GUID m_platform;
    };

    // The group of a curve-table change: its steps run with the attenuation's notifications off
    // and are announced once as "AttenuationAllCurvesChange". Fails, doing nothing, when the
    // attenuation is gone.
    class CurveChangeNotificationBraceComplexUndo : public ComplexUndoWithFirstEventName
    {
    public:
        explicit CurveChangeNotificationBraceComplexUndo(const ZAttenuation* in_pAttenuation);
        bool Undo() override;
        bool Redo() override;

    private:
        GUID m_attenuation;
    };

    explicit ZAttenuation(std::uint32_t in_creationFlags);
    // The curves lose their owner.
    ~ZAttenuation() override;

    ZObjectType GetType() const override { return ZObjectType_Attenuation; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Attenuation"; }

    // The defaults, a dry-volume curve, the wet volumes on it and the other types on none.
    void InitNewObject() override;
    // "RadiusMax" rescales every curve in the same undo step; the cone angles stay ordered
    // (not while replaying or copying values). Announced as "AttenuationPropChange".
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    bool SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked) override;
    // Links every platform back and deletes the curves inside the deletion's undo step.
    bool Delete() override;
    // False when the target is no attenuation; the copy gets copies of the curves.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // Colours, game-parameter controls, every value and copies of the curves; false for null.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;
    // Also gives the target platform the source platform's curve state (own copies or linked).
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override;

    // IZAttenuation.
    void SetCurve(CurveType in_type, const GUID& in_platform, CurveToUse in_use, IZCurve* in_pCurve,
                  bool in_bReleasePrevious) override;
    CSmartPtr<IZCurve> GetCurve(CurveType in_type, const GUID& in_platform) const override;
    CurveToUse GetCurveToUse(CurveType in_type, const GUID& in_platform) const override;
    void GetCurveUsages(CurveTable& out_table) const override;
    bool IsCurveLinked(CurveType in_type, const GUID& in_platform) const override;
    bool HasLinkedCurve(CurveType in_type) const override;
    bool HasUnlinkedCurve(CurveType in_type) const override;
    bool SetCurveLinked(CurveType in_type, const GUID& in_platform, bool in_bLinked) override;

    // With in_bEntryOnly only the platform's entry is made or erased (no curve is copied).
    bool SetCurveLinked(CurveType in_type, const GUID& in_platform, bool in_bLinked, bool in_bEntryOnly);
    // Every type back to its linked entry on none, the curves deleted.
    void ResetCurves();
    // Every curve stretched to [0, "RadiusMax" of the current platform].
    void RescaleCurvesToRadius();
    // The target's table becomes copies of this one (new curve objects); nothing when the
    // target is no attenuation. Always true.
    bool CopyCurvesTo(IZObject* in_pTarget);

protected:
    // Repairs the table and the curves, logs "AttenuationCurveAdjusted" once, then "Loaded".
    void OnLoaded() override;

private:
    // A custom curve for the entry: a copy of the dry curve when the entry used it, else a
    // new one with the type's default points.
    void CreateCurve(CurveType in_type, const GUID& in_platform, CurveToUse in_previousUse);
    // The repository's copy of the curve with this object's creation flags; null for null.
    CSmartPtr<IZCurve> CopyCurve(IZCurve* in_pCurve) const;
    const CurveUsageInfo* FindEntry(CurveType in_type, const GUID& in_key) const;
    double CurrentRadius() const;
    bool IsLoadingState() const { return (GetStateFlags() & IPropertySet::State_Loading) != 0; }
    void FireAllCurvesChange();
    void FireCurveChange(const ROString& in_event, CurveType in_type);
    void FirePropChange(const PropertyDescriptor& in_desc);

    CurveTable m_curves;
};
