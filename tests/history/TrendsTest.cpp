/*
 * Feeds one list of set records, newest first, to each kind of trend and checks which records
 * become points, which values they carry and that they come out oldest first.
 */
#include "history/Trends.h"

#include <gtest/gtest.h>

namespace zelmora {
namespace {

TEST(Trends, EachKindTakesTheSetsThatSayAnythingAboutIt)
{
    const std::vector<WorkoutPlanActionSetResult> newestFirst{
        {.routineResultID = 2, .setNumber = 3, .reps = -1, .weight = 25, .createTimestamp = 230},
        {.routineResultID = 2, .setNumber = 3, .reps = 8, .weight = 25, .createTimestamp = 220},
        {.routineResultID = 2, .setNumber = 1, .reps = 10, .weight = -1, .createTimestamp = 210},
        {.routineResultID = 1, .setNumber = -1, .reps = -30, .weight = -1, .createTimestamp = 120},
        {.routineResultID = 1, .setNumber = 1, .reps = 12, .weight = 20, .createTimestamp = 110},
    };
    using Points = QList<QPointF>;
    EXPECT_EQ(trendPoints(newestFirst, TrendKind::RepsPerSet), (Points{{110, 12}, {210, 10}, {220, 8}}));
    EXPECT_EQ(trendPoints(newestFirst, TrendKind::WeightPerSet), (Points{{110, 20}, {220, 25}, {230, 25}}));
    // There is one point for each routineResultID: 2 gives set number 3 at 230, its latest time,
    // and 1 gives 1 at 110, as its record at 120 has set number -1.
    EXPECT_EQ(trendPoints(newestFirst, TrendKind::SetsPerWorkout), (Points{{110, 1}, {230, 3}}));
}

} // namespace
} // namespace zelmora
