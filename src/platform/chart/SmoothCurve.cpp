/*
 * Turns unevenly spaced points into a polyline that looks smooth. The points are first thinned to
 * knots, each knot then gets a slope limited by its neighbours, and cubic pieces between the knots
 * are sampled about every `step`. `step` has to be above zero, since it is a divisor and the width
 * of the groups.
 */
#include "platform/chart/SmoothCurve.h"

#include <algorithm>
#include <cmath>

namespace zelmora {

namespace {

// Walks the points in groups, each reaching `step` beyond its first x, inclusive: with step 1, x
// values 0, 0.4, 1 and 1.2 make the groups {0, 0.4, 1} and {1.2}.
QList<QPointF> thinned(const QList<QPointF>& points, double step)
{
    QList<QPointF> kept;
    for (auto first = points.begin(); first != points.end();) {
        const auto end =
            std::find_if(first, points.end(), [&](QPointF point) { return point.x() - first->x() > step; });
        const auto [lowest, highest] = std::ranges::minmax_element(first, end, {}, &QPointF::y);
        // The smaller iterator of the two extremes goes first, so the kept points stay in order of
        // x. One point may fill several of the four roles, hence the check against the last one
        // kept.
        for (const auto point : {first, std::min(lowest, highest), std::max(lowest, highest), end - 1}) {
            if (kept.isEmpty() || kept.last().x() != point->x() || kept.last().y() != point->y())
                kept.append(*point);
        }
        first = end;
    }
    return kept;
}

/// The slope at a point, limited as Steffen does so that the cubics on both sides are monotone: flat at the ends, at a
/// peak or a trough, and beside a vertical step.
double slopeAt(const QList<QPointF>& points, qsizetype i)
{
    if (i == 0 || i == points.size() - 1)
        return 0;
    const QPointF before = points[i] - points[i - 1];
    const QPointF after = points[i + 1] - points[i];
    if (before.x() == 0 || after.x() == 0 || before.y() * after.y() <= 0)
        return 0;
    const double slopeBefore = std::abs(before.y() / before.x());
    const double slopeAfter = std::abs(after.y() / after.x());
    const double parabola = (slopeBefore * after.x() + slopeAfter * before.x()) / (before.x() + after.x());
    // With equal widths and slopes 1 and 4, the parabola gives 2.5 and the limit 2 * 1 wins, so
    // the result is 2.
    return std::copysign(std::min({2 * slopeBefore, 2 * slopeAfter, parabola}), after.y());
}

// The cubic meets `from` at t = 0 and `to` at t = 1, because the bend vanishes at both; it only
// sets the slopes there.
QPointF hermite(QPointF from, double fromSlope, QPointF to, double toSlope, double t)
{
    const double width = to.x() - from.x();
    const double rise = (to.y() - from.y()) * t * t * (3 - 2 * t);
    const double bend = width * t * (1 - t) * (fromSlope * (1 - t) - toSlope * t);
    return {from.x() + width * t, from.y() + rise + bend};
}

} // namespace

QList<QPointF> smoothCurve(const QList<QPointF>& points, double step)
{
    const QList<QPointF> knots = thinned(points, step);
    QList<QPointF> curve = knots.mid(0, 1);
    for (qsizetype i = 1; i < knots.size(); ++i) {
        // Rounded down: knots 3.5 steps apart get 3 pieces, so two vertices between them. Closer
        // than two steps, they are joined by a straight line.
        const int pieces = static_cast<int>((knots[i].x() - knots[i - 1].x()) / step);
        for (int piece = 1; piece < pieces; ++piece)
            curve.append(
                hermite(knots[i - 1], slopeAt(knots, i - 1), knots[i], slopeAt(knots, i), double(piece) / pieces));
        curve.append(knots[i]);
    }
    return curve;
}

} // namespace zelmora
