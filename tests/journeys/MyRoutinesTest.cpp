/*
 * Makes, copies and deletes routines through the home page, and compares the toast, the list in
 * memory, the database and the requests to the server. Failing storage is played by triggers in
 * the training database that abort a write until they are dropped. Routines stored directly by a
 * helper are followed by a restart, so that the app loads them. A restart at the end of a test
 * likewise shows what was really stored.
 */
#include "app/home/MainPanel.h"
#include "platform/Language.h"
#include "platform/storage/SqlDatabase.h"
#include "support/AppTest.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The user's own routines from the home page: made with the form, copied from a program, refused past three, and
/// what the user sees when the database will not take them.
class MyRoutines : public BilingualTest {
protected:
    // This is the app's own list and not a copy, so it changes as the app works, and after a
    // restart it holds what was loaded from the database.
    static const std::vector<std::shared_ptr<WorkoutRoutineModel>>& routines()
    {
        return WorkoutRoutineModel::workoutRoutineModels;
    }

    // Writes past the user interface, so the caller restarts the app before expecting the routines
    // on screen.
    static void storeRoutines(int count)
    {
        for (int made = 0; made < count; ++made) {
            WorkoutRoutineModel routine{.ID = kUnset, .goal = kGainMuscle, .rate = 2, .sceneVersion = kGym};
            routine.SetDefaultRoutineBodyParts();
            routine.SetAllDefaultRoutineExercises();
            ASSERT_TRUE(routine.SaveDataToLocalDB());
        }
    }

    // The change is both the event and the end of the trigger's name, so "INSERT" makes
    // refuseINSERT, the name a test needs to drop it again. The trigger is part of the database
    // and goes on refusing until then. The table must already exist, so the app is started first.
    static void refuse(const QString& change)
    {
        SqlDatabase(TrainingDatabase::path())
            .run(concatenated("CREATE TRIGGER refuse", change, " BEFORE ", change,
                              " ON WorkoutRoutine BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }

    // IS NOT also counts rows where placeholder1 is NULL, which a plain <> would leave out.
    static int storedRoutines()
    {
        return SqlDatabase(TrainingDatabase::path())
            .value("SELECT COUNT(*) FROM WorkoutRoutine WHERE placeholder1 IS NOT 1")
            .toInt();
    }

    // The year of birth has no default and the form refuses to go on without it, so the first one
    // listed is taken.
    void createWithTheForm()
    {
        app().tap("createProgramButton");
        app().tap("ageButton");
        app().tap("yearListRow");
        app().tap("createRoutineButton");
    }

    void addTheFirstProgram()
    {
        app().tap("recommendProgramButton");
        app().tap("programListRow");
        app().tap("AddButton");
    }

    QString saveFailed() const { return localized("保存失败，请稍后重试!", "Save failed, please try again later!"); }
};
IN_BOTH_LANGUAGES(MyRoutines);

TEST_P(MyRoutines, TheFormMakesTheRoutineOfItsChoicesAndThenStartsAfresh)
{
    start();
    app().tap("createProgramButton");
    app().tap("createRoutineButton");
    EXPECT_EQ(toast(), localized("请选择出生年份！", "Please Select Year Of Birth"));
    EXPECT_THAT(routines(), IsEmpty());

    app().tap("lossFatButton");
    app().tap("homeVersionButton");
    app().tap("femaleButton");
    app().tap("ageButton");
    app().tap("yearListRow");
    // The year is read from the button before the routine is made, because the form is cleared
    // afterwards. The routine keeps this year of birth in its age field.
    const int year = textOf("ageButtonText").toInt();
    app().tap("createRoutineButton");
    EXPECT_EQ(textOf("headerTitleText"), localized("计划详情", "Routine Details"));
    EXPECT_EQ(textOf("sceneVersionButtonText"), localized("居家版本", "Home Version"));
    EXPECT_THAT(usageEvents(), Contains("点击 创建计划，创建计划完成"));

    app().tap("closeButton");
    app().tap("createProgramButton");
    EXPECT_EQ(textOf("ageButtonText"), localized("请选择", "Please Select"));
    app().tap("closeButton");

    // The restart makes the comparison below one with the stored routine. The rate of 3 was never
    // tapped, so it is the form's own default.
    restart();
    ASSERT_THAT(routines(), SizeIs(1));
    const WorkoutRoutineModel& made = *routines().at(0);
    EXPECT_EQ(std::tie(made.goal, made.rate, made.sceneVersion, made.gender, made.age),
              std::tuple(kLoseFat, 3, kHome, kFemale, year));
    EXPECT_THAT(textsOf("ProgramMoreDataText"),
                Contains(localized("居家 减脂 3次/周", "Home Lose Fat 3 times per week")));
}

TEST_P(MyRoutines, AFourthRoutineIsRefusedFromTheHomePageAndFromAProgram)
{
    start();
    storeRoutines(3);
    restart();
    EXPECT_FALSE(sees("createProgramButton"));
    // With three routines the button is gone, so its handler is called directly to show that the
    // limit is kept there as well and not merely by hiding the button.
    App::mainPanel->OnCreateRoutineButtonClick();
    app().settle();
    EXPECT_EQ(toast(), localized("最多创建3个训练计划！", "You can only create up to 3 programs!"));
    EXPECT_FALSE(sees("createRoutineButton"));

    addTheFirstProgram();
    EXPECT_EQ(toast(),
              localized("添加失败，最多创建3个训练计划！", "Added failed, You can only create up to 3 programs!"));
    EXPECT_FALSE(sees("okButton")) << "no question is asked";
    // Memory and database are checked separately, since a refused routine could slip into just one
    // of them.
    EXPECT_THAT(routines(), SizeIs(3));
    EXPECT_EQ(storedRoutines(), 3);
}

TEST_P(MyRoutines, ARoutineThatCannotBeStoredIsNeitherAddedNorReported)
{
    start();
    // Refused only after the start, so that the app can set up its database undisturbed.
    refuse("INSERT");
    createWithTheForm();
    EXPECT_EQ(toast(), saveFailed());
    EXPECT_TRUE(sees("createRoutineButton")) << "the form stays, for another try";
    app().tap("closeButton");

    addTheFirstProgram();
    app().tap("okButton");
    EXPECT_EQ(toast(), saveFailed());
    EXPECT_TRUE(sees("AddButton"));
    // Neither attempt may leave a trace: no routine in memory, no report to the server and no
    // usage event.
    EXPECT_THAT(routines(), IsEmpty());
    EXPECT_THAT(server().requests("program_add_to_my"), IsEmpty());
    EXPECT_THAT(usageEvents(), Not(Contains("点击 创建计划，创建计划完成")));

    // With the trigger gone the same button succeeds, because the failed attempt left the
    // program's page open.
    SqlDatabase(TrainingDatabase::path()).run("DROP TRIGGER refuseINSERT");
    app().tap("AddButton");
    app().tap("okButton");
    EXPECT_EQ(toast(), localized("添加成功！", "Added success!"));
    // Exactly one request shows that the earlier failure was not reported late.
    EXPECT_THAT(server().requests("program_add_to_my"), SizeIs(1));
    restart();
    EXPECT_THAT(routines(), SizeIs(1));
}

TEST_P(MyRoutines, ADeletionThatCannotBeStoredKeepsTheRoutine)
{
    start();
    storeRoutines(1);
    restart();
    // Deleting a routine updates its row instead of removing it, so refusing updates is what makes
    // the deletion fail.
    refuse("UPDATE");
    app().tap("MyProgram1");
    app().tap("deleteButton");
    app().tap("okButton");
    EXPECT_EQ(toast(), saveFailed());
    EXPECT_TRUE(sees("deleteButton")) << "the routine stays on screen";
    EXPECT_THAT(routines(), SizeIs(1));

    SqlDatabase(TrainingDatabase::path()).run("DROP TRIGGER refuseUPDATE");
    app().tap("deleteButton");
    app().tap("okButton");
    EXPECT_TRUE(sees("noProgramView"));
    // The deletion must also hold after loading, since the updated row may still be in the table.
    restart();
    EXPECT_THAT(routines(), IsEmpty());
}

} // namespace
} // namespace zelmora
