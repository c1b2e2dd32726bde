/*
 * Edits the body parts and exercises of a stored training day through its page and checks both the
 * rows shown and what reaches the database. SetUp stores a default routine and opens its first
 * day; a test then taps, and reopen() starts the app again, so that the checks after it see only
 * stored data. Checks made before a reopen() cover the running page, including its toasts and
 * counts. Two tests change the database directly, to give the app unknown names or to make its
 * writes fail.
 */
#include "support/BrowsingTest.h"

#include "explore/lists/columns/BodyPartLeftListView.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "platform/storage/SqlDatabase.h"
#include "training/database/TrainingDatabase.h"
#include "training/routines/RoutineDetailView.h"

namespace zelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const QString kAbs = "Body_Parts_Abs";
const QString kBack = "Body_Parts_Back";
const QString kBiceps = "Body_Parts_Biceps";
const QString kChest = "Body_Parts_Chest";
const QString kTriceps = "Body_Parts_Triceps";

/// Edits the first day of a three-day routine: back, biceps and abs.
class DayEditing : public BrowsingTest {
protected:
    void SetUp() override
    {
        start();
        WorkoutRoutineModel created{.ID = kUnset, .goal = kGainMuscle, .rate = 3, .sceneVersion = kGym};
        created.SetDefaultRoutineBodyParts();
        created.SetAllDefaultRoutineExercises();
        // A fatal failure here keeps the test body from running, as every test needs a stored
        // routine that day() can find at index 0.
        ASSERT_TRUE(created.SaveDataToLocalDB());
        reopen();
    }

    /// Kills the app, so that the page then shows only what was stored.
    void reopen()
    {
        start();
        // The page gets its routine directly instead of through taps on the way there. It has to
        // be set before the day is opened for editing.
        App::routineDetailView->workoutRoutineModel = WorkoutRoutineModel::workoutRoutineModels.at(0);
        App::routineDetailView->OnEditRoutineBodyPartAndExercises(day());
        app().settle();
    }

    // Looked up on every call, so that after reopen() it gives the day as loaded and not the one
    // edited before.
    static RoutineBodyPart& day() { return WorkoutRoutineModel::workoutRoutineModels.at(0)->routineBodyParts.at(0); }
    static QString nameOfPart(const QString& key) { return BodyPartTable::getBodyPartName(key); }

    /// The names of the rows that are ticked, or not, under the body part.
    static QStringList rowsOf(const QString& bodyPart, bool chosen = true)
    {
        QStringList names;
        for (const ExerciseListItemModel& row : App::listViewManager->exerciseRightListView->rows()) {
            // Goes through the model's rows and so includes those scrolled out of sight, in list
            // order. A body part without matching rows gives an empty list.
            if (row.mainBodyPartKey == bodyPart && row.selected == chosen)
                names += row.title;
        }
        return names;
    }

    // The English label has a space before the name and the Chinese one has none, so the space
    // belongs to the localized word.
    void tapAdd(const QString& bodyPart) { app().tapText(localized("添加", "Add ") + nameOfPart(bodyPart)); }
    void tapRemove(const QString& bodyPart) { app().tapText(localized("删除", "Remove ") + nameOfPart(bodyPart)); }
};
IN_BOTH_LANGUAGES(DayEditing);

TEST_P(DayEditing, ATapChoosesOrDropsAnExerciseButNeverTheLast)
{
    EXPECT_EQ(textOf("title"), localized("第1次训练动作", "1st Workout Routine Exercises"));
    const QStringList defaults = rowsOf(kBack);
    // Picked while it is still unticked; after the tap below it would no longer be among these
    // rows.
    const QString other = rowsOf(kBack, false).first();
    app().tapText(other);
    EXPECT_EQ(textOf("ExerciseCountText"), QString::number(defaults.size() + 1));

    // Each tap drops one default. With 4 defaults the count goes from 5 down to 1, leaving only
    // the added exercise, and the next tap on that one must be refused.
    for (const QString& name : defaults)
        app().tapText(name);
    app().tapText(other);
    EXPECT_EQ(toast(), localized("此部位还剩最后一个动作，无法减少了!",
                                 "This is the last exercise left for this body part, and can't be deleted!"));
    EXPECT_EQ(textOf("ExerciseCountText"), "1");

    reopen();
    EXPECT_THAT(rowsOf(kBack), ElementsAre(other));
}

TEST_P(DayEditing, EveryAddAndRemoveButtonIsAFullTouchTarget)
{
    constexpr double kSmallestTouch = 120;
    // value() throws if the column is not on the screen, which ends the test here instead of
    // measuring against an empty rectangle.
    const QRectF column = app().findByName("bodyPartColumn").value().rect;
    int buttons = 0;
    for (const SeenControl& control : app().screen()) {
        // The last row may be cut off by the bottom of the window.
        if ((control.name != "AddButton" && control.name != "DelButton") || control.rect.bottom() >= column.bottom())
            continue;
        ++buttons;
        EXPECT_TRUE(column.contains(control.rect)) << control.text.toStdString() << " sticks out of its column";
        EXPECT_GE(control.rect.width(), kSmallestTouch) << control.text.toStdString();
        EXPECT_GE(control.rect.height(), kSmallestTouch) << control.text.toStdString();
    }
    // Without a least number the loop would also pass on a screen that shows no such buttons.
    EXPECT_GE(buttons, 8);
}

TEST_P(DayEditing, AnExerciseFoundOutsideTheDayBringsOnlyItsBodyPart)
{
    constexpr int kBenchPress = 2567319;
    search(nameOf(kBenchPress));
    tapExercise(nameOf(kBenchPress));
    // Choosing a row must not clear the search, so the back, which does not match it, stays hidden
    // although it is part of the day.
    EXPECT_THAT(textsOf("bodyPartColumnRow"), Not(Contains(nameOfPart(kBack)))) << "the search stays in force";
    EXPECT_THAT(textsOf("ExerciseCountText"), ElementsAre("1"));

    reopen();
    // The chest joins at the end of the day with the tapped exercise alone, unlike a body part
    // added by its button, which brings its defaults.
    EXPECT_THAT(day().bodyParts, ElementsAre(kBack, kBiceps, kAbs, kChest));
    EXPECT_THAT(rowsOf(kChest), ElementsAre(nameOf(kBenchPress)));
}

TEST_P(DayEditing, BodyPartsComeWithTheirDefaultsAndGoAfterAQuestion)
{
    tapAdd(kTriceps);
    const QStringList triceps = rowsOf(kTriceps);
    // value(0) gives an empty string for an empty list, so missing defaults show up as a failed
    // comparison and not as a crash.
    EXPECT_EQ(textOf("exerciseColumnRow"), triceps.value(0));

    tapRemove(kBack);
    app().tap("cancelButton");
    EXPECT_THAT(day().bodyParts, Contains(kBack));
    // Takes away all but the triceps, which were added last and are still highlighted. The right
    // column must not jump while other body parts go.
    for (const QString& bodyPart : {kBack, kBiceps, kAbs}) {
        tapRemove(bodyPart);
        app().tapText(localized("删除", "Delete"));
        EXPECT_EQ(textOf("exerciseColumnRow"), triceps.value(0)) << "the page stays on the highlighted body part";
    }
    // The last body part is refused with a toast at once, with no question to answer first.
    tapRemove(kTriceps);
    EXPECT_EQ(toast(), localized("还剩最后一个身体部位，无法再删除！", "Last body part left, can not be delete!"));

    reopen();
    EXPECT_THAT(day().bodyParts, ElementsAre(kTriceps));
    EXPECT_EQ(rowsOf(kTriceps), triceps);
    EXPECT_EQ(rowsOf(kBack), QStringList());
}

TEST_P(DayEditing, ADayStoredWithNamesTheAppDoesNotKnowOpensWithoutThem)
{
    SqlDatabase database(TrainingDatabase::path());
    // The list holds an unknown body part and, between two commas, an empty one. The row with
    // routineIndex 1 is the day that day() finds at index 0.
    database.run("UPDATE RoutineBodyPart SET bodyPartsString = ? WHERE routineIndex = 1",
                 {QString("Body_Parts_Back,Body_Parts_Tail,,Body_Parts_Biceps,Body_Parts_Abs")});
    // One row names an exercise the catalogue lacks under a known body part, the other a known
    // exercise under an unknown body part. Neither may show.
    database.run("INSERT INTO RoutineExercise (routineID, bodyPart, exerciseID, sets, placeholder1) VALUES "
                 "(1, 'Body_Parts_Back', 1, 3, 1), (1, 'Body_Parts_Tail', 2567319, 3, 1)");
    const QStringList back = rowsOf(kBack);
    reopen();

    // The three known body parts come first, and the triceps, which are not in the day, follow at
    // once with no gap for the names left out.
    EXPECT_THAT(textsOf("bodyPartColumnRow").mid(0, 4),
                ElementsAre(nameOfPart(kBack), nameOfPart(kBiceps), nameOfPart(kAbs), nameOfPart(kTriceps)));
    EXPECT_EQ(rowsOf(kBack), back);
    app().tapText(rowsOf(kBack, false).first());
    EXPECT_EQ(textOf("ExerciseCountText"), QString::number(back.size() + 1));

    reopen();
    // The edit above was saved in between, and saving must not drop the names that the page leaves
    // out.
    EXPECT_THAT(day().bodyParts, ElementsAre(kBack, "Body_Parts_Tail", "", kBiceps, kAbs)) << "kept as stored";
    app().tap("closeButton");
    app().tap("MyProgram1");
    app().tap("startButton");
    EXPECT_TRUE(sees("doneButton"));
}

TEST_P(DayEditing, AnEditThatCannotBeStoredChangesNothingAndSaysSo)
{
    for (const char* change : {"INSERT", "DELETE"}) {
        // The triggers abort each insert into and delete from RoutineExercise, so the app's own
        // statements fail while the database can still be read.
        SqlDatabase(TrainingDatabase::path())
            .run(concatenated("CREATE TRIGGER No", change, " BEFORE ", change,
                              " ON RoutineExercise BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    const QStringList chosen = rowsOf(kBack);
    // Dropping an exercise, choosing one, adding a body part and removing one. The lambdas look up
    // their rows when they run, not here.
    const std::function<void()> edits[] = {
        [&] { app().tapText(chosen.first()); },
        [&] { app().tapText(rowsOf(kBack, false).first()); },
        [&] { tapAdd(kTriceps); },
        [&] {
            tapRemove(kBack);
            app().tap("okButton");
        },
    };
    // Each refused edit must leave the day as it was, which also gives the next edit the same
    // starting point.
    for (const auto& edit : edits) {
        edit();
        EXPECT_EQ(toast(), localized("保存失败，请稍后重试!", "Save failed, please try again later!"));
        EXPECT_EQ(rowsOf(kBack), chosen);
        EXPECT_THAT(day().bodyParts, ElementsAre(kBack, kBiceps, kAbs));
    }
}

} // namespace
} // namespace zelmora
