#pragma once
// Stand-in for the data curve (type 28) until the curve objects are built: its points and its
// style live in the object only (they are not stored in documents and record no undo). The
// issue that builds the data curve replaces it in the factory.
#include <utility>
#include <vector>

#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjectBase.h"

class ZStandInCurve final : public ZObjectBase<IZCurve, 0>
{
    using Base = ZObjectBase<IZCurve, 0>;

public:
    explicit ZStandInCurve(std::uint32_t in_creationFlags) : Base(&ClassId(), in_creationFlags) {}

    ZObjectType GetType() const override { return ZObjectType_Curve; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Curve"; }

    std::size_t GetPointCount() const override { return m_points.size(); }
    bool GetPointXY(std::size_t in_index, double& out_x, double& out_y) const override
    {
        if (in_index >= m_points.size())
            return false;
        out_x = m_points[in_index].first;
        out_y = m_points[in_index].second;
        return true;
    }
    bool MovePoint(std::size_t in_index, const double& in_x, const double& in_y, const double&, bool) override
    {
        if (in_index >= m_points.size())
            return false;
        m_points[in_index] = {in_x, in_y};
        MarkModified();
        return true;
    }
    bool GetXRange(double& out_first, double& out_last) const override
    {
        if (m_points.size() < 2)
            return false;
        out_first = m_points.front().first;
        out_last = m_points.back().first;
        return true;
    }
    void ScaleX(const double& in_start, const double& in_end, std::int32_t, double, double) override
    {
        double first = 0.0, last = 0.0;
        if (!GetXRange(first, last) || last == first)
            return;
        for (auto& point : m_points)
            point.first = in_start + (point.first - first) * (in_end - in_start) / (last - first);
        MarkModified();
    }
    void ResetToTwoPoints(double in_x0, double in_y0, double in_x1, double in_y1) override
    {
        m_points = {{in_x0, in_y0}, {in_x1, in_y1}};
        MarkModified();
    }
    std::uint32_t GetCurveFlags() const override { return m_flags; }
    void ChangeCurveStyle(std::uint32_t in_clearMask, std::uint32_t in_setFlags) override
    {
        m_flags = in_setFlags | (m_flags & ~in_clearMask);
    }

    // The base refuses another class, so the target is a stand-in curve too.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!Base::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        auto* pCurve = static_cast<ZStandInCurve*>(in_pTarget);
        pCurve->m_points = m_points;
        pCurve->m_flags = m_flags;
        return true;
    }

    // Points as given, for the readers that fill a curve.
    void AddPoint(double in_x, double in_y) { m_points.emplace_back(in_x, in_y); }

private:
    static const std::uint32_t& ClassId()
    {
        static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Curve)->ClassId();
        return s_classId;
    }

    std::vector<std::pair<double, double>> m_points;
    // Bit 0x1 (points kept in X order) is set on every new curve.
    std::uint32_t m_flags = 0x1;
};
