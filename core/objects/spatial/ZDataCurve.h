#pragma once
// The data curve (type 28): points in strictly increasing X at least the minimum gap apart,
// two undeletable, X-locked end points, and the shape of the segment that starts at each
// point. Owners hold it as an inner object; editors, the engine bridge and the bank writer
// read it through IZCurve.
#include "core/objectmodel/IZCurve.h"
#include "core/objects/spatial/CBaseDataCurve.h"

class ZDataCurve final : public CBaseDataCurve<IZCurve>
{
    using Base = CBaseDataCurve<IZCurve>;

public:
    class CCurvePoint : public Base::C3DPoint
    {
    public:
        using Base::C3DPoint::C3DPoint;
        bool CopyTo(IPoint* in_pOther) const override;
        void Reset() override;
        bool NewBlank(IPoint*& out_pPoint, IZObject* in_pOwner) const override;
        // A blank point of the owner with a new id, as Create gives it, without its virtual
        // round trip.
        static CCurvePoint* NewWithFreshId(IZObject* in_pOwner);

        std::int32_t GetSegmentShape() const { return m_segmentShape; }
        // Stores the shape and tells the owner when it differs.
        void SetSegmentShape(std::int32_t in_shape);

    private:
        std::int32_t m_segmentShape = 4;
    };

    explicit ZDataCurve(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Curve; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Curve"; }

    // Sets the style flag 0x1 without undo or notification; the owner adds the end points.
    void InitNewObject() override;
    // Also tells an owner that holds curves, unless the curve is temporary, being loaded or
    // not tracking modifications.
    void MarkModified() override;
    // Also copies the colour; false when the target is not a data curve.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // Limits dx so that no listed point passes an unlisted neighbour less the gap; an integer
    // curve truncates dy.
    bool ClampMoveDelta(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                        double& io_dz) override;

    // IZCurve.
    bool InitDefault(const double& in_x0, const double& in_y0, const double& in_x1, const double& in_y1) override;
    std::int32_t AddPoint(const double& in_x, const double& in_y, std::size_t* out_pIndex) override;
    bool GetCommonSegmentShape(std::int32_t& out_shape) const override;
    void SetCommonSegmentShape(bool in_bUse, std::int32_t in_shape) override;
    bool GetSegmentShape(std::size_t in_index, std::int32_t& out_shape, bool in_bIgnoreCommon) const override;
    void SetSegmentShape(std::size_t in_index, std::int32_t in_shape, bool in_bForce) override;
    bool GetEnginePoint(std::size_t in_index, float& out_x, float& out_y, std::uint32_t& out_interpolation) const override;
    bool Evaluate(const double& in_x, double& out_y, double in_yMin, double in_yMax) const override;
    void ScaleX(const double& in_start, const double& in_end, std::int32_t in_mode, double in_yMin,
                double in_yMax) override;
    void ScaleY(const double& in_fromMin, const double& in_fromMax, const double& in_toMin,
                const double& in_toMax) override;
    bool GetXRange(double& out_first, double& out_last) const override;
    void SetColor(const za::skin::Color* in_pColor) override;
    const za::skin::Color* GetColor() const override { return m_pColor; }
    std::int32_t GetEngineScaling() const override;
    // A null writer writes nothing and gives 0.
    std::size_t WritePoints(DV::IWriteBytes* in_pWriter) const override;
    void SetMinXGap(double in_gap) override { m_minXGap = in_gap; }
    double GetMinXGap() const override { return m_minXGap; }
    void ResetToTwoPoints(double in_x0, double in_y0, double in_x1, double in_y1) override;

protected:
    // Repairs a loaded curve: at least two points, end points with their flags; logs what it
    // added, then announces "Loaded".
    void OnLoaded() override;
    bool ClampMoveDeltaImpl(std::vector<std::size_t>& io_indices, double& io_dx, double& io_dy,
                            double& io_dz) override;
    // With the style flag 0x1 the point stops short of its neighbours by the gap.
    bool SetPointPosition(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z,
                          bool& out_bChanged, bool in_bIgnoreLocks) override;
    // Rebuilds the list so that a leftward move runs ascending and a rightward one descending,
    // clamping dx at the outer point of each run of listed neighbours.
    virtual bool ClampMoveDeltaToNeighbours(std::vector<std::size_t>& io_indices, double& io_dx, double& io_dy,
                                            double& io_dz, bool in_bTruncateY);

private:
    void ClampXDelta(std::size_t in_index, bool in_bTowardRight, double& io_dx) const;
    std::int32_t ShapeAt(std::size_t in_index) const;
    // The point as a curve point; null for a point of the plain point class.
    CCurvePoint* CurvePointAt(std::size_t in_index) const { return dynamic_cast<CCurvePoint*>(m_points[in_index]); }
    void LogPosition(const char* in_szId, double in_x, double in_y, const double* in_pNewX);

    const za::skin::Color* m_pColor;
    bool m_bUseCommonShape = false;
    std::int32_t m_commonShape = 5;
    double m_minXGap = 0.001;
};
