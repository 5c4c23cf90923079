#pragma once
// Undo events of curve points: moves, additions and removals, and segment-shape changes. Each
// keeps the curve's GUID and looks the curve up at every run, so it outlives the curve being
// deleted and re-created by other steps; a missing curve makes it fail without change.
#include <cstddef>
#include <cstdint>

#include "core/objectmodel/IBaseCurve.h"
#include "core/repository/undo/ComplexUndoEvent.h"

class BaseCurveUndo : public BaseUndoEvent<IUndoEvent>
{
public:
    BaseCurveUndo(const GUID& in_curve, std::size_t in_index) : m_curveId(in_curve), m_index(in_index) {}
    GUID GetObjectID() override { return m_curveId; }
    std::size_t GetIndex() const { return m_index; }

protected:
    GUID m_curveId;
    std::uint64_t m_index;
};

// Swaps the point's coordinates with the kept ones; "Move Point(s)".
class CurveUndoMovePoint : public BaseCurveUndo
{
public:
    CurveUndoMovePoint(const GUID& in_curve, std::size_t in_index, double in_x, double in_y, double in_z);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;
    // Applies the kept position and keeps the one it replaced; sends "PointMoved".
    virtual bool Swap();

private:
    double m_x;
    double m_y;
    double m_z;
};

// Swaps the time of a 2-D path's point with the kept one; "Move Point(s)".
class CurveUndoMovePointInTime : public BaseCurveUndo
{
public:
    CurveUndoMovePointInTime(const GUID& in_path, std::size_t in_index, std::int32_t in_time);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;
    // Applies the kept time and keeps the one it replaced; sends "PointMovedInTime". False
    // when the path or the point is gone.
    virtual bool Swap();

private:
    std::int32_t m_time;
};

// A point added to or removed from a curve: "Add Point" or "Remove Point(s)".
class CurveUndoAddRemovePoint : public BaseCurveUndo
{
public:
    // A removal keeps a copy of the point (same id, no owner); an addition keeps nothing.
    CurveUndoAddRemovePoint(bool in_bRemoved, const GUID& in_curve, std::size_t in_index,
                            const IBaseCurvePrivate::IPoint* in_pPoint);
    ~CurveUndoAddRemovePoint() override;
    CurveUndoAddRemovePoint(const CurveUndoAddRemovePoint&) = delete;
    CurveUndoAddRemovePoint& operator=(const CurveUndoAddRemovePoint&) = delete;
    bool Undo() override { return m_bRemoved ? Insert() : Remove(); }
    bool Redo() override { return m_bRemoved ? Remove() : Insert(); }
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;

private:
    bool Remove();
    bool Insert();

    bool m_bRemoved;
    IBaseCurvePrivate::IPoint* m_pKept = nullptr;
};

// Swaps the point's segment shape with the kept one, forcing it on a locked point.
class CurveUndoChangeSegmentShape : public BaseCurveUndo
{
public:
    CurveUndoChangeSegmentShape(const GUID& in_curve, std::size_t in_index, std::int32_t in_shape,
                                const CStdStr<wchar_t>& in_name);
    bool Undo() override { return Swap(); }
    bool Redo() override { return Swap(); }
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override;
    virtual bool Swap();

private:
    std::int32_t m_shape;
};
