/*
 * Feeds smoothCurve points in ascending x and checks that its vertices keep the ends, the order
 * and the bounds of the input, and that a thinned curve still holds the peak.
 */
#include "platform/chart/SmoothCurve.h"

#include <gmock/gmock.h>

namespace zelmora {
namespace {

constexpr double kDay = 86400;

TEST(SmoothCurve, NeverTurnsBackOrOvershootsItsNeighbours)
{
    const QList<QPointF> kCases[] = {
        {{0, 12}, {90, 10}, {180, 8}, {3 * kDay, 12}, {3 * kDay + 90, 11}, {9 * kDay, 6}}, // sets, then days of rest
        {{0, 1}, {kDay, 2}, {2 * kDay, 90}, {8 * kDay, 91}, {9 * kDay, 91}},               // a leap, then a plateau
        {{0, 5}, {0, 9}, {0, 7}, {5 * kDay, 7}},                                           // several at one moment
        {{kDay, 20}},
    };
    for (const QList<QPointF>& points : kCases) {
        const QList<QPointF> curve = smoothCurve(points, 600);
        EXPECT_EQ(curve.first(), points.first());
        EXPECT_EQ(curve.last(), points.last());
        EXPECT_TRUE(std::ranges::is_sorted(curve, {}, &QPointF::x));
        for (const QPointF vertex : curve) {
            // The search gives the first input point at or right of the vertex, so next - 1 is its
            // left neighbour. A vertex on an input x is skipped, as several points may share that
            // x.
            const auto next = std::ranges::lower_bound(points, vertex.x(), {}, &QPointF::x);
            if (next->x() == vertex.x())
                continue;
            // The braces choose the minmax that returns values; the two-argument form would return
            // references to temporaries.
            const auto [low, high] = std::minmax({(next - 1)->y(), next->y()});
            EXPECT_THAT(vertex.y(), testing::AllOf(testing::Ge(low - 1e-9), testing::Le(high + 1e-9))) << vertex.x();
        }
    }
}

TEST(SmoothCurve, ThinsCrowdedPointsButKeepsTheRecord)
{
    QList<QPointF> points;
    // The other values run from 0 to 6, so 100 is the one maximum.
    for (int i = 0; i < 2000; ++i)
        points.emplace_back(i, i == 777 ? 100 : i % 7);
    const QList<QPointF> curve = smoothCurve(points, 100);
    EXPECT_LT(curve.size(), 100);
    EXPECT_TRUE(curve.contains(QPointF(777, 100)));
}

} // namespace
} // namespace zelmora
