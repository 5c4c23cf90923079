#include "core/objects/containers/CrossfadeBoxes.h"

#include <algorithm>
#include <utility>

namespace
{
bool SameSide(const CrossfadeSide& in_a, const CrossfadeSide& in_b)
{
    return in_a.mode == in_b.mode && in_a.edge == in_b.edge && in_a.fade == in_b.fade && in_a.shape == in_b.shape;
}
} // namespace

bool CrossfadeBox::operator==(const CrossfadeBox& in_other) const
{
    return child == in_other.child && valid == in_other.valid && SameSide(side[0], in_other.side[0]) &&
           SameSide(side[1], in_other.side[1]);
}

CrossfadeBoxes::CrossfadeBoxes(double in_min, double in_max, std::vector<CrossfadeBox> in_boxes)
    : m_min(in_min), m_max(in_max), m_boxes(std::move(in_boxes))
{
}

CrossfadeBox* CrossfadeBoxes::At(std::ptrdiff_t in_index)
{
    if (in_index < 0 || in_index >= static_cast<std::ptrdiff_t>(m_boxes.size()))
        return nullptr;
    return &m_boxes[static_cast<std::size_t>(in_index)];
}

void CrossfadeBoxes::SetEdge(CrossfadeBox& io_box, std::int32_t in_edge, double in_value)
{
    io_box.valid = true;
    io_box.side[in_edge].edge = in_value;
}

void CrossfadeBoxes::SetFade(CrossfadeBox& io_box, std::int32_t in_edge, double in_value)
{
    io_box.valid = true;
    io_box.side[in_edge].fade = in_value;
}

bool CrossfadeBoxes::Place(std::size_t in_index)
{
    const auto i = static_cast<std::ptrdiff_t>(in_index);
    CrossfadeBox* pBox = At(i);
    if (!pBox)
        return false;
    pBox->valid = false;
    if (m_boxes.size() < 2)
        return false;
    CrossfadeBox* pL = At(i - 1);
    CrossfadeBox* pLL = At(i - 2);
    CrossfadeBox* pR = At(i + 1);
    CrossfadeBox* pRR = At(i + 2);

    const double defaultWidth = (m_max - m_min) * 0.2;
    double lo = m_min;
    if (pL)
    {
        lo = pL->side[kLeft].edge + kEpsilon;
        if (pLL)
            lo = std::max(lo, pLL->side[kRight].edge + kEpsilon);
    }
    double hi = m_max;
    if (pR)
    {
        hi = pR->side[kRight].edge - kEpsilon;
        if (pRR)
            hi = std::min(hi, pRR->side[kLeft].edge - kEpsilon);
    }
    const bool bLSame = pL && pL->child == pBox->child;
    const bool bRSame = pR && pR->child == pBox->child;
    double needed = kEpsilon;
    if (pL)
        needed = bLSame ? kEpsilon : 0.0;
    if (pR && !bRSame)
        needed -= kEpsilon;
    if (hi - lo < needed)
        return false;

    const double centre = (lo + hi) / 2.0;
    const double half = (hi - lo) / 2.0;
    const double width = std::min(half > kEpsilon ? half : kEpsilon, defaultWidth);
    const double left = centre - width / 2.0;
    const double right = left + width;
    SetEdge(*pBox, kLeft, left);
    SetEdge(*pBox, kRight, right);

    if (pL)
    {
        const double limit = bLSame ? left : centre;
        if (pL->side[kRight].edge > limit)
            SetEdge(*pL, kRight, limit);
        CrossfadeSide& facing = pL->side[kRight];
        double fade = facing.fade;
        if (facing.mode == kModeNone)
            fade = facing.edge;
        else if (facing.mode == kModeAutomatic)
            fade = std::min(left, facing.edge);
        else
            fade = std::min(facing.edge, facing.fade);
        if (!(fade == facing.fade))
        {
            if (pL->side[kLeft].mode == kModeManual && pL->side[kLeft].fade > fade)
                SetFade(*pL, kLeft, fade);
            SetFade(*pL, kRight, fade);
        }
    }
    if (pR)
    {
        const double limit = bRSame ? right : centre;
        if (pR->side[kLeft].edge < limit)
            SetEdge(*pR, kLeft, limit);
        CrossfadeSide& facing = pR->side[kLeft];
        double fade = facing.fade;
        if (facing.mode == kModeNone)
            fade = facing.edge;
        else if (facing.mode == kModeAutomatic)
            fade = std::max(right, facing.edge);
        else
            fade = std::max(facing.edge, facing.fade);
        if (!(fade == facing.fade))
        {
            if (pR->side[kRight].mode == kModeManual && pR->side[kRight].fade < fade)
                SetFade(*pR, kRight, fade);
            SetFade(*pR, kLeft, fade);
        }
    }
    SetFade(*pBox, kLeft,
            pBox->side[kLeft].mode == kModeAutomatic && pL ? std::max(pL->side[kRight].edge, left) : left);
    SetFade(*pBox, kRight,
            pBox->side[kRight].mode == kModeAutomatic && pR ? std::min(pR->side[kLeft].edge, right) : right);
    return true;
}

void CrossfadeBoxes::Collapse(std::size_t in_index)
{
    const auto i = static_cast<std::ptrdiff_t>(in_index);
    if (CrossfadeBox* pL = At(i - 1); pL && pL->side[kRight].mode == kModeAutomatic)
        SetFade(*pL, kRight, pL->side[kRight].edge);
    if (CrossfadeBox* pR = At(i + 1); pR && pR->side[kLeft].mode == kModeAutomatic)
        SetFade(*pR, kLeft, pR->side[kLeft].edge);
}

bool CrossfadeBoxes::GetMoveLimits(std::size_t in_index, double in_minWidth, Limits& out_limits) const
{
    auto& self = const_cast<CrossfadeBoxes&>(*this);
    const auto i = static_cast<std::ptrdiff_t>(in_index);
    const CrossfadeBox* pBox = self.At(i);
    if (!pBox)
        return false;
    const double w = std::max(kEpsilon, in_minWidth);
    Limits limits{m_min, m_max - w, m_min + w, m_max};
    if (const CrossfadeBox* pL = self.At(i - 1))
    {
        if (pL->child == pBox->child)
            limits.leftLo = std::max(limits.leftLo, pL->side[kRight].edge);
        else
        {
            limits.leftLo = std::max(limits.leftLo, pL->side[kLeft].edge + kEpsilon);
            limits.rightLo = std::max(limits.rightLo, pL->side[kRight].edge + kEpsilon);
            if (const CrossfadeBox* pLL = self.At(i - 2))
                limits.leftLo = std::max(limits.leftLo, pLL->side[kRight].edge);
        }
        limits.rightLo = std::max(limits.rightLo, limits.leftLo + w);
    }
    if (const CrossfadeBox* pR = self.At(i + 1))
    {
        if (pR->child == pBox->child)
            limits.rightHi = std::min(limits.rightHi, pR->side[kLeft].edge);
        else
        {
            limits.rightHi = std::min(limits.rightHi, pR->side[kRight].edge - kEpsilon);
            limits.leftHi = std::min(limits.leftHi, pR->side[kLeft].edge - kEpsilon);
            if (const CrossfadeBox* pRR = self.At(i + 2))
                limits.rightHi = std::min(limits.rightHi, pRR->side[kLeft].edge);
        }
        limits.leftHi = std::min(limits.leftHi, limits.rightHi - w);
    }
    out_limits = limits;
    return limits.leftLo <= limits.leftHi && limits.rightLo <= limits.rightHi && limits.rightHi - limits.leftLo >= w;
}

void CrossfadeBoxes::FollowLeftEdge(std::size_t in_index, double in_oldEdge, double in_oldFade)
{
    const auto i = static_cast<std::ptrdiff_t>(in_index);
    CrossfadeBox& box = m_boxes[in_index];
    const double edge = box.side[kLeft].edge;
    CrossfadeBox* pL = At(i - 1);
    if (pL && pL->side[kRight].mode == kModeAutomatic)
    {
        SetFade(*pL, kRight, std::min(pL->side[kRight].edge, edge));
        if (pL->side[kLeft].mode == kModeManual)
            SetFade(*pL, kLeft, std::min(pL->side[kLeft].fade, pL->side[kRight].fade));
    }
    if (box.side[kRight].mode == kModeManual && box.side[kRight].fade < edge)
        SetFade(box, kRight, edge);
    switch (box.side[kLeft].mode)
    {
    case kModeNone:
        SetFade(box, kLeft, edge);
        break;
    case kModeAutomatic:
        SetFade(box, kLeft, pL ? std::max(pL->side[kRight].edge, edge) : edge);
        break;
    default:
        // A manual fade keeps its distance to the edge.
        SetFade(box, kLeft, std::min(box.side[kRight].fade, in_oldFade + (edge - in_oldEdge)));
        break;
    }
}

void CrossfadeBoxes::FollowRightEdge(std::size_t in_index, double in_oldEdge, double in_oldFade)
{
    const auto i = static_cast<std::ptrdiff_t>(in_index);
    CrossfadeBox& box = m_boxes[in_index];
    const double edge = box.side[kRight].edge;
    CrossfadeBox* pR = At(i + 1);
    if (pR && pR->side[kLeft].mode == kModeAutomatic)
    {
        SetFade(*pR, kLeft, std::max(pR->side[kLeft].edge, edge));
        if (pR->side[kRight].mode == kModeManual)
            SetFade(*pR, kRight, std::max(pR->side[kRight].fade, pR->side[kLeft].fade));
    }
    if (box.side[kLeft].mode == kModeManual && box.side[kLeft].fade > edge)
        SetFade(box, kLeft, edge);
    switch (box.side[kRight].mode)
    {
    case kModeNone:
        SetFade(box, kRight, edge);
        break;
    case kModeAutomatic:
        SetFade(box, kRight, pR ? std::min(pR->side[kLeft].edge, edge) : edge);
        break;
    default:
        SetFade(box, kRight, std::max(box.side[kLeft].fade, in_oldFade + (edge - in_oldEdge)));
        break;
    }
}

bool CrossfadeBoxes::MoveEdge(std::size_t in_index, std::int32_t in_edge, double& io_position, double in_minWidth)
{
    Limits limits;
    if (!GetMoveLimits(in_index, in_minWidth, limits))
        return false;
    const double w = std::max(kEpsilon, in_minWidth);
    CrossfadeBox& box = m_boxes[in_index];
    double position = std::clamp(io_position, m_min, m_max);
    if (in_edge == kLeft)
    {
        position = std::min(position, box.side[kRight].edge - w);
        position = std::max(std::min(position, limits.leftHi), limits.leftLo);
        io_position = position;
        const CrossfadeSide old = box.side[kLeft];
        SetEdge(box, kLeft, position);
        FollowLeftEdge(in_index, old.edge, old.fade);
    }
    else
    {
        position = std::max(position, box.side[kLeft].edge + w);
        position = std::max(std::min(position, limits.rightHi), limits.rightLo);
        io_position = position;
        const CrossfadeSide old = box.side[kRight];
        SetEdge(box, kRight, position);
        FollowRightEdge(in_index, old.edge, old.fade);
    }
    return true;
}

bool CrossfadeBoxes::MoveBox(std::size_t in_index, double& io_left)
{
    Limits limits;
    if (!GetMoveLimits(in_index, 0.0, limits))
        return false;
    const auto i = static_cast<std::ptrdiff_t>(in_index);
    CrossfadeBox& box = m_boxes[in_index];
    const CrossfadeSide oldLeft = box.side[kLeft];
    const CrossfadeSide oldRight = box.side[kRight];
    const double width = oldRight.edge - oldLeft.edge;
    double left = std::max(std::min(io_left, limits.leftHi), limits.leftLo);
    if (left + width > limits.rightHi)
        left = limits.rightHi - width;
    if (left + width < limits.rightLo)
        left = limits.rightLo - width;
    io_left = left;
    const double delta = left - oldLeft.edge;
    if (delta == 0.0)
        return false;
    CrossfadeBox* pL = At(i - 1);
    CrossfadeBox* pR = At(i + 1);
    const double right = oldRight.edge + delta;

    SetEdge(box, kLeft, left);
    if (pL && pL->side[kRight].mode == kModeAutomatic)
        SetFade(*pL, kRight, std::min(pL->side[kRight].edge, left));
    if (pL && pL->side[kLeft].mode == kModeManual)
        SetFade(*pL, kLeft, std::min(pL->side[kLeft].fade, pL->side[kRight].fade));
    switch (oldLeft.mode)
    {
    case kModeNone:
        SetFade(box, kLeft, left);
        break;
    case kModeAutomatic:
        SetFade(box, kLeft, pL ? std::max(pL->side[kRight].edge, left) : left);
        break;
    default:
    {
        double fade = oldLeft.fade + delta;
        if (oldRight.mode == kModeAutomatic)
            fade = std::min(fade, pR ? std::min(right, pR->side[kLeft].edge) : right);
        SetFade(box, kLeft, fade);
        break;
    }
    }

    SetEdge(box, kRight, right);
    if (pR && pR->side[kLeft].mode == kModeAutomatic)
        SetFade(*pR, kLeft, std::max(pR->side[kLeft].edge, right));
    if (pR && pR->side[kRight].mode == kModeManual)
        SetFade(*pR, kRight, std::max(pR->side[kRight].fade, pR->side[kLeft].fade));
    switch (oldRight.mode)
    {
    case kModeNone:
        SetFade(box, kRight, right);
        break;
    case kModeAutomatic:
        SetFade(box, kRight, pR ? std::min(right, pR->side[kLeft].edge) : right);
        break;
    default:
        SetFade(box, kRight, std::max(box.side[kLeft].fade, oldRight.fade + delta));
        break;
    }
    return true;
}

void CrossfadeBoxes::SetEdgeMode(std::size_t in_index, std::int32_t in_edge, std::int32_t in_mode)
{
    const auto i = static_cast<std::ptrdiff_t>(in_index);
    CrossfadeBox* pBox = At(i);
    if (!pBox)
        return;
    CrossfadeBox& box = *pBox;
    box.valid = true;
    box.side[in_edge].mode = in_mode;
    if (in_mode == kModeAutomatic)
    {
        if (in_edge == kLeft)
        {
            const CrossfadeBox* pL = At(i - 1);
            SetFade(box, kLeft,
                    pL ? std::max(pL->side[kRight].edge, box.side[kLeft].edge) : box.side[kLeft].edge);
            if (box.side[kRight].mode == kModeManual)
                SetFade(box, kRight, std::max(box.side[kRight].fade, box.side[kLeft].fade));
        }
        else
        {
            const CrossfadeBox* pR = At(i + 1);
            SetFade(box, kRight,
                    pR ? std::min(box.side[kRight].edge, pR->side[kLeft].edge) : box.side[kRight].edge);
            if (box.side[kLeft].mode == kModeManual)
                SetFade(box, kLeft, std::min(box.side[kLeft].fade, box.side[kRight].fade));
        }
    }
    else if (in_mode == kModeNone)
        SetFade(box, in_edge, box.side[in_edge].edge);
}

void CrossfadeBoxes::SetManualFadingPos(std::size_t in_index, std::int32_t in_edge, double in_position)
{
    CrossfadeBox* pBox = At(static_cast<std::ptrdiff_t>(in_index));
    if (!pBox || pBox->side[in_edge].mode != kModeManual)
        return;
    if (in_edge == kLeft)
        SetFade(*pBox, kLeft,
                std::max(std::min(in_position, pBox->side[kRight].fade), pBox->side[kLeft].edge));
    else
        SetFade(*pBox, kRight,
                std::max(std::min(in_position, pBox->side[kRight].edge), pBox->side[kLeft].fade));
}

void CrossfadeBoxes::Spread()
{
    if (m_boxes.empty())
        return;
    const double width = (m_max - m_min) / static_cast<double>(m_boxes.size());
    double cursor = m_min;
    for (CrossfadeBox& box : m_boxes)
    {
        const bool bLeftManual = box.side[kLeft].mode != kModeNone && box.side[kLeft].mode != kModeAutomatic;
        const bool bRightManual = box.side[kRight].mode != kModeNone && box.side[kRight].mode != kModeAutomatic;
        SetEdge(box, kLeft, cursor);
        SetFade(box, kLeft, bLeftManual ? cursor + 0.2 * width : cursor);
        cursor = std::min(cursor + width, m_max);
        SetEdge(box, kRight, cursor);
        SetFade(box, kRight, bRightManual ? cursor - 0.2 * width : cursor);
    }
}

std::vector<CrossfadeBoxes::Issue> CrossfadeBoxes::Validate(bool in_bCrossfadingActive)
{
    std::vector<Issue> issues;
    bool bStopped = false;
    CrossfadeBox* pPrevious = nullptr;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
    {
        CrossfadeBox& box = m_boxes[i];
        if (!box.valid)
        {
            bStopped = true;
            break;
        }
        const double left = box.side[kLeft].edge;
        const double right = box.side[kRight].edge;
        if (left < m_min || right + kRangeTolerance - left < kEpsilon || right > m_max)
        {
            box.valid = false;
            issues.push_back({Issue_InvalidRange, i});
            bStopped = true;
            break;
        }
        if (pPrevious && pPrevious->child == box.child && left < pPrevious->side[kRight].edge)
        {
            box.valid = false;
            issues.push_back({Issue_OverlapSameChild, i});
            bStopped = true;
            break;
        }
        if (pPrevious)
        {
            CrossfadeSide& facing = pPrevious->side[kRight];
            if (facing.mode == kModeAutomatic)
                SetFade(*pPrevious, kRight, std::min(left, facing.edge));
            else if (facing.mode == kModeNone)
                SetFade(*pPrevious, kRight, facing.edge);
        }
        if (box.side[kLeft].mode != kModeManual)
            SetFade(box, kLeft,
                    box.side[kLeft].mode == kModeAutomatic && pPrevious ? std::max(left, pPrevious->side[kRight].edge)
                                                                         : left);
        pPrevious = &box;
    }
    if (!bStopped && pPrevious && pPrevious->side[kRight].mode != kModeManual)
        SetFade(*pPrevious, kRight, pPrevious->side[kRight].edge);

    if (bStopped)
    {
        if (!in_bCrossfadingActive)
            for (CrossfadeBox& box : m_boxes)
                box.valid = false;
        if (std::any_of(m_boxes.begin(), m_boxes.end(), [](const CrossfadeBox& in_box) { return in_box.valid; }))
        {
            Spread();
            issues.push_back({Issue_Spread, 0});
        }
    }

    bool bReset = false;
    for (CrossfadeBox& box : m_boxes)
        for (CrossfadeSide& side : box.side)
            if (!ValidForCrossfading(side.shape))
            {
                box.valid = true;
                side.shape = kDefaultShape;
                bReset = true;
            }
    if (bReset)
        issues.push_back({Issue_InvalidShape, 0});
    return issues;
}

void CrossfadeBoxes::Rescale(double in_oldMin, double in_oldMax)
{
    // An old range of no width gives no factor: the boxes stay as they are.
    if (in_oldMax - in_oldMin == 0.0)
        return;
    const double k = (m_max - m_min) / (in_oldMax - in_oldMin);
    const auto map = [&](double in_x) { return (in_x - in_oldMin) * k + m_min; };
    for (CrossfadeBox& box : m_boxes)
    {
        if (!box.valid)
            break;
        SetEdge(box, kLeft, map(box.side[kLeft].edge));
        SetFade(box, kLeft, map(box.side[kLeft].fade));
        SetEdge(box, kRight, map(box.side[kRight].edge));
        SetFade(box, kRight, map(box.side[kRight].fade));
    }
}

std::vector<std::size_t> CrossfadeBoxes::OutOfRange() const
{
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
    {
        const CrossfadeBox& box = m_boxes[i];
        if (!box.valid)
            break;
        if (box.side[kLeft].edge < m_min || box.side[kRight].edge > m_max)
            result.push_back(i);
    }
    return result;
}
