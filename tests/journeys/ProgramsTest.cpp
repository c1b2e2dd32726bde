/*
 * Opens recommended programs from the home page and follows the two ways on from there: training a
 * chosen day at once, or adding the whole program to the user's routines. The first is checked on
 * the workout handed to the player, the second on the routine loaded after a restart. Both also
 * check what is reported to the server. Each test begins on the home page of an app that has just
 * started.
 */
#include "app/GameObjectManager.h"
#include "platform/Language.h"
#include "support/AppTest.h"
#include "training/player/WorkoutPlansView.h"
#include "training/programs/RecommendProgramDetailsView.h"
#include "training/programs/data/RecommendProgramData.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The recommended programs, from the home page's banner.
class Programs : public BilingualTest {
protected:
    void SetUp() override { start(); }

    // Needs the home page on screen and an ID that find() knows, since its result is dereferenced
    // unchecked. The row is found by the program's name in the current language.
    void open(int programID)
    {
        const RecommendProgram& program = *RecommendProgramData::find(programID);
        app().tap("recommendProgramButton");
        app().tapText(program.GetName(false));
    }

    // Counts headings as well as exercises.
    static int rowsOfTheProgram()
    {
        return App::gameObjectManager->recommendProgramDetailsView->recommendProgramExerciseListView->count();
    }

    // The server receives the ID as text, hence the comparison with "20003" and not with a number.
    static QString programOf(const LocalServer::Request& report)
    {
        return report.json().value("program_id").toString();
    }
};
IN_BOTH_LANGUAGES(Programs);

TEST_P(Programs, TheChosenDayIsTrainedWithTheProgramsSetsAndAMinuteOfRest)
{
    open(20003);
    // One row for the program, then for each of its two days a heading and six exercises, 15 in
    // all.
    EXPECT_EQ(rowsOfTheProgram(), 1 + 2 * (1 + 6));
    ASSERT_THAT(server().requests("program_view_detail"), SizeIs(1));
    EXPECT_EQ(programOf(server().requests("program_view_detail")[0]), "20003");

    app().tap("programIndexDropdown");
    EXPECT_THAT(textsOf("dropdownOption"), ElementsAre(localized("第1次", "1st time"), localized("第2次", "2nd time")));
    app().tapText(localized("第2次", "2nd time"));
    app().tap("startButton");

    // The pointer is checked before use, as there is no workout to read unless the tap on
    // startButton began one.
    const Workout* workout = App::gameObjectManager->workoutPlansView->workout();
    ASSERT_TRUE(workout);
    std::vector<std::tuple<int, int, int>> items;
    for (const Workout::Item& item : workout->items())
        items.emplace_back(item.actionID, item.sets, item.reps);
    // Six items show that only the chosen day was taken, not all twelve exercises of the program.
    EXPECT_THAT(items, ElementsAre(std::tuple(8968469, 3, 10), std::tuple(4554990, 3, 10), std::tuple(5088014, 3, 10),
                                   std::tuple(2415380, 3, 10), std::tuple(1093641, 3, 10), std::tuple(2662840, 3, 10)));
    // The plan carries the program's ID as its routine ID. Days count from 1, so the second is 2,
    // and the rest is in seconds.
    EXPECT_EQ(std::tie(workout->plan().routineID, workout->plan().routineBodyPartIndex, workout->plan().restingTime),
              std::tuple(20003, 2, 60));
    ASSERT_THAT(server().requests("program_start"), SizeIs(1));
    EXPECT_EQ(programOf(server().requests("program_start")[0]), "20003");
}

TEST_P(Programs, AnAddedProgramBecomesARoutineOfEveryDayAndIsOfferedNoMore)
{
    open(20002);
    // One row for the program, three day headings and 15 exercises. The same three days and 15
    // exercises are expected of the routine below.
    EXPECT_EQ(rowsOfTheProgram(), 19);
    // Cancelling the question must add nothing, so the list is checked before the second try.
    app().tap("AddButton");
    app().tap("cancelButton");
    EXPECT_THAT(WorkoutRoutineModel::workoutRoutineModels, IsEmpty());

    app().tap("AddButton");
    EXPECT_EQ(textOf("title"), localized("添加至我的计划？", "Add To My Program？"));
    app().tap("okButton");
    EXPECT_EQ(toast(), localized("添加成功！", "Added success!"));
    EXPECT_FALSE(sees("AddButton"));
    EXPECT_THAT(server().requests("program_add_to_my"), SizeIs(1));

    // The routine is read back from storage, so its link to the program, its days and its
    // exercises must all have been saved.
    restart();
    ASSERT_THAT(WorkoutRoutineModel::workoutRoutineModels, SizeIs(1));
    const WorkoutRoutineModel& routine = *WorkoutRoutineModel::workoutRoutineModels.at(0);
    EXPECT_EQ(std::tie(routine.RecommendProgramID, routine.rate, routine.goal), std::tuple(20002, 3, kGainMuscle));
    std::vector<int> days;
    for (const RoutineBodyPart& day : routine.routineBodyParts)
        days.push_back(day.index);
    EXPECT_THAT(days, ElementsAre(1, 2, 3));
    EXPECT_THAT(routine.routineBodyPartExercises, SizeIs(15));
    EXPECT_THAT(textsOf("ProgramMoreDataText"), testing::Contains(RecommendProgramData::find(20002)->GetName(false)));

    // The program is recognised as added after the restart too, through the stored routine.
    open(20002);
    EXPECT_FALSE(sees("AddButton"));
}

} // namespace
} // namespace zelmora
