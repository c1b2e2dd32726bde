/*
 * Checks how routines choose their exercises, name themselves and their days, count sets and time,
 * and move on from one day to the next. Ready routines come from defaultRoutine and storedRoutine;
 * other tests build a bare Routine or day with just the fields they need. Where a reported error,
 * or the absence of one, is part of the result, the test ends by comparing takeErrors. The last
 * test needs no routine and checks only where a week begins.
 */
#include "catalogue/exercises/ExerciseManager.h"
#include "training/TrainingDataTest.h"
#include "training/records/DateTimeExtensions.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Routines = TrainingDataTest;

TEST_F(Routines, EveryRateSceneAndGoalGivesFullDaysOfCatalogueExercises)
{
    // The index is the rate, and each number is the exercise count of one day: at rate 2 the first
    // day has 12 exercises and the second 8. Rates 0 and 7 are the edges, which must yield no days
    // at all.
    const std::vector<QList<int>> exercisesPerDay{
        {}, {14}, {12, 8}, {9, 9, 9}, {12, 8, 12, 8}, {9, 9, 9, 9, 9}, {9, 12, 8, 9, 12, 8}, {}};
    for (int rate = 0; rate <= 7; ++rate) {
        for (const auto& [scene, goal] :
             {std::pair{kGym, kGainMuscle}, {kGym, kLoseFat}, {kHome, kGainMuscle}, {kHome, kLoseFat}}) {
            const Routine routine = defaultRoutine(rate, scene, goal);
            QList<int> counts;
            for (const RoutineBodyPart& day : routine.routineBodyParts)
                counts += routine.GetRoutineExercisesCount(day);
            EXPECT_EQ(counts, exercisesPerDay[rate]) << rate << " days, scene " << scene << ", goal " << goal;
        }
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(Routines, DefaultExercisesComeFromTheirTableOrElseFromTheCatalogue)
{
    const auto picked = [](int scene, int goal, const QString& bodyPart, int day) {
        return idsOf(defaultRoutine(3, scene, goal).GetRoutineBodypartExercises(bodyPart, day));
    };
    EXPECT_THAT(picked(kGym, kGainMuscle, kBack, 1), ElementsAre(8840425, 4733127, 4376750));
    EXPECT_THAT(picked(kGym, kLoseFat, kChest, 2), ElementsAre(2662840, 2017972, 7178709));
    EXPECT_THAT(picked(kHome, kLoseFat, "Body_Parts_Triceps", 2), ElementsAre(5614557, 1277037, 5218667));
    // For scene 2 the pick is the first three back exercises in the catalogue's own order.
    EXPECT_EQ(picked(2, kGainMuscle, kBack, 1), ExerciseManager::getBodyPartsExerciseIDs(kBack).first(3));
}

TEST_F(Routines, TheLongAndTheShortNameAreNumberedDifferently)
{
    const auto first = storedRoutine();
    // The same routine is Two in its long name and One in its short name. With ID 12 the long name
    // is empty, while the short one goes over to digits.
    EXPECT_EQ(first->GetRoutineName(), "My Workout Program Two: Gain Muscles - 3 times per week - Gym");
    EXPECT_EQ(first->GetRoutineShortName(), "Workout Program One");
    EXPECT_EQ(Routine{.ID = 12}.GetRoutineName(), "");
    EXPECT_EQ(Routine{.ID = 12}.GetRoutineShortName(), "Workout Program 12");

    // The names are worked out at each call, so the same object follows a change of language, goal
    // or scene.
    setLanguage(Language::Chinese);
    first->goal = kLoseFat;
    first->sceneVersion = kHome;
    EXPECT_EQ(first->GetRoutineName(), "我的训练计划二: 减脂 - 3次/周 - 居家");
    EXPECT_EQ(first->GetRoutineShortName(), "训练计划一");
}

TEST_F(Routines, AnIdLeadsToARoutineOfItsOwnKindOrToNone)
{
    const auto program = Routine::GetWorkoutRoutineModel(20007);
    ASSERT_TRUE(program);
    EXPECT_EQ(program->GetRoutineShortName(), "Train for broad shoulders");
    EXPECT_EQ(program->rate, 2);
    for (const int unknown : {9999, 19999, 20005})
        EXPECT_FALSE(Routine::GetWorkoutRoutineModel(unknown));
    EXPECT_EQ(Routine{.ID = 19999}.GetRoutineShortName(), "");
    // Four lookups fail but exactly one error is expected, so the misses for 9999 and 20005 must
    // stay silent.
    EXPECT_THAT(takeErrors(), ElementsAre("Can't find bodyPart program: 19999"));
}

TEST_F(Routines, ADayNamesAtMostFiveOfTheBodyPartsThatHaveNames)
{
    const auto name = [](const QStringList& keys) { return RoutineBodyPart{.bodyParts = keys}.GetBodyPartsName(); };
    EXPECT_EQ(name({kChest, "unknown", kBack, "unknown"}), "Chest/Back");
    // The dots appear as soon as there are five names, so five parts and seven parts read alike.
    EXPECT_EQ(name(QStringList(5, kBack)), "Back/Back/Back/Back/Back...");
    EXPECT_EQ(name(QStringList(7, kBack)), "Back/Back/Back/Back/Back...");
    EXPECT_EQ(name({"unknown"}), "");
}

TEST_F(Routines, OwnEntriesHideEveryDayOnesFromTheWorkoutButNotFromTheCounts)
{
    const auto routine = storedRoutine();
    const auto entry = [](int day, int exerciseID, int sets, int reps) {
        return std::make_shared<RoutineBodyPartExercise>(RoutineBodyPartExercise{
            .routineIndex = day, .bodyPart = kAbs, .exerciseID = exerciseID, .sets = sets, .reps = reps});
    };
    // Entry 1 has day index 0, which stands for every day. Day 1 has entries of its own and so
    // shows only 2 and 3, while day 2 has none and shows 1.
    routine->routineBodyPartExercises = {entry(0, 1, 5, 10), entry(1, 2, 3, -30), entry(1, 3, 4, -1)};
    const RoutineBodyPart& day = routine->routineBodyParts[0];

    EXPECT_THAT(idsOf(routine->GetRoutineBodypartExercises(kAbs, 1)), ElementsAre(2, 3));
    EXPECT_THAT(idsOf(routine->GetRoutineBodypartExercises(kAbs, 2)), ElementsAre(1));
    EXPECT_THAT(idsOf(day.GetBodyPartExercises(kAbs)), ElementsAre(1, 2, 3));
    // All three entries count here: 5 + 3 + 4 sets. The time comes to 12.5 minutes and is shown as
    // 12.
    EXPECT_EQ(routine->GetRoutineTotalSetsCount(day), 12);
    EXPECT_EQ(day.GetTime(), "<b>Estimated time of each training</b>: 12Min"); // 4.5 and 8
}

TEST_F(Routines, FinishingADayProposesTheFirstOpenOneForAsLongAsThereIsOne)
{
    Routine routine = defaultRoutine();
    QList<int> proposed;
    // Day 1 is marked twice but listed once. After day 3 the first open day is still 2. Once 2 is
    // done nothing is open, so the proposal stays at 2 until proposeNextDay starts again from 1.
    for (const int day : {1, 1, 3, 2}) {
        routine.markDayDone(day);
        proposed += routine.currentDoingRoutineBodyPartIndex;
    }
    EXPECT_THAT(proposed, ElementsAre(2, 2, 2, 2));
    EXPECT_THAT(routine.currentWeekDoneRoutineIndexList, ElementsAre(1, 3, 2));
    routine.proposeNextDay();
    EXPECT_EQ(routine.currentDoingRoutineBodyPartIndex, 1);
}

TEST_F(Routines, TheWeekStartsAtMidnightOnMondayEvenAcrossAChangeOfTheClocks)
{
    const QTimeZone zone("Europe/London");
    // London's clocks go forward on Sunday 31 March 2024, so that week is an hour short. Taking
    // six days and 23:59 off the last moment in plain seconds would land on 23:00 of the Sunday
    // before.
    const QDateTime monday({2024, 3, 25}, {0, 0}, zone);
    for (const QDateTime& moment : {monday, monday.addSecs(3600), QDateTime({2024, 3, 31}, {23, 59}, zone)})
        EXPECT_EQ(DateTimeExtensions::StartOfWeek(moment, Qt::Monday), monday);
}

} // namespace
} // namespace zelmora
