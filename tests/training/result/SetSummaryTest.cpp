/*
 * Checks how finished sets become text: setLabel words a single set in either language, and
 * summarise gathers sets by exercise into items whose lines count each kind of set.
 */
#include "platform/Language.h"
#include "support/AppTest.h"
#include "support/SampleExercises.h"
#include "training/result/ExerciseResultItem.h"

namespace zelmora {
namespace {

using Set = WorkoutPlanActionSetResult;
using testing::ElementsAre;

class SetSummary : public AppTest {};

TEST_F(SetSummary, LabelsEachKindOfSet)
{
    // Negative reps are seconds, and a weight of -1 means none. Reps of -1 read as failure only
    // without a weight. Sixty seconds are still given in seconds; beyond that only whole minutes
    // count, so 61 gives 1 min and 179 gives 2 min.
    const struct {
        int weight, reps;
        const char *english, *chinese;
    } kLabels[] = {
        {-1, -1, "Training To Failure", "练到力竭"},
        {-1, 12, "12reps", "12次"},
        {20, 12, "20kg 12 reps", "20kg 12次"},
        {20, -1, "20kg -1 reps", "20kg -1次"},
        {20, -60, "60 seconds", "60秒"},
        {-1, -61, "1 min", "1分钟"},
        {-1, -179, "2 min", "2分钟"},
    };
    for (const Language language : {Language::English, Language::Chinese}) {
        setLanguage(language);
        for (const auto& [weight, reps, english, chinese] : kLabels)
            EXPECT_EQ(setLabel({.reps = reps, .weight = weight}), localized(chinese, english));
    }
}

TEST_F(SetSummary, CountsAnExercisesSetsByKindWhateverTheBodyPart)
{
    // Items follow the order in which their exercises first appear. The triceps set matches the
    // first set in exercise, weight and reps, so together they make two sets of 12.
    const auto items = summarise(std::vector<Set>{
        {.bodyPartKey = "chest", .exerciseID = kBenchPress, .reps = 12, .weight = 20},
        {.bodyPartKey = "abs", .exerciseID = kPlank, .reps = -45},
        {.bodyPartKey = "chest", .exerciseID = kBenchPress, .reps = 10, .weight = 20},
        {.bodyPartKey = "triceps", .exerciseID = kBenchPress, .reps = 12, .weight = 20},
    });
    ASSERT_EQ(items.size(), 2);
    EXPECT_THAT(items[0].lines(), ElementsAre("20kg 12 reps x 2 sets", "20kg 10 reps x 1 sets"));
    EXPECT_THAT(items[1].lines(), ElementsAre("45 seconds x 1 sets"));
}

TEST_F(SetSummary, DealsNineKindsOutToThreeLines)
{
    std::vector<Set> sets;
    // Ten kinds go in and the tenth is left out. The others are dealt in turn, so the first line
    // gets 1, 4 and 7.
    for (int reps = 1; reps <= 10; ++reps)
        sets.push_back({.exerciseID = kPlank, .reps = reps, .weight = -1});
    EXPECT_THAT(summarise(sets).at(0).lines(), ElementsAre("1reps x 1 sets   4reps x 1 sets   7reps x 1 sets",
                                                           "2reps x 1 sets   5reps x 1 sets   8reps x 1 sets",
                                                           "3reps x 1 sets   6reps x 1 sets   9reps x 1 sets"));
}

} // namespace
} // namespace zelmora
