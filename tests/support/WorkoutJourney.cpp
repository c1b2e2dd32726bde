/*
 * Sets up workouts directly through the records and the main panel, then works the player through
 * taps, typing and drags on the screen. startWorkout() shows a plan made in memory, whereas
 * storeRoutine() followed by startRoutine() goes by way of the database. The row helpers look at
 * the screen afresh on each call and count only rows in sight, so the list of exercises must be
 * open. rows() reads the database and not the lists in memory.
 */
#include "support/WorkoutJourney.h"

#include "app/home/MainPanel.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Failure.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutPlan.h"

#include <QSqlRecord>

namespace zelmora {

void WorkoutJourney::startWorkout(const std::vector<Planned>& exercises)
{
    WorkoutPlan plan{.routineID = kProgram, .routineBodyPartIndex = 1, .restingTime = 60};
    std::vector<WorkoutPlanActionItemModel> items;
    for (const auto& [exerciseID, sets] : exercises) {
        // The next line takes the last body part as this exercise's own, so duplicates may go only
        // after the loop. Two chest exercises then leave one chest entry.
        plan.bodyParts += ExerciseManager::getExerciseMainBodyPart(exerciseID);
        items.push_back(WorkoutPlanActionItemModel::fromCatalogue(exerciseID, plan.bodyParts.last()).value());
        items.back().sets = sets;
    }
    plan.bodyParts.removeDuplicates();
    App::mainPanel->showWorkoutPlan(plan, items);
    app().settle();
}

void WorkoutJourney::storeRoutine(const std::vector<Planned>& exercises)
{
    const QString chest = "Body_Parts_Chest";
    WorkoutRoutineModel model{.ID = kUnset, .goal = kGainMuscle, .rate = 1, .sceneVersion = kGym, .restingTime = 45};
    model.routineBodyParts.push_back({.index = 1, .bodyParts = {chest}});
    for (const auto& [exerciseID, sets] : exercises) {
        model.routineBodyPartExercises.push_back(std::make_shared<RoutineBodyPartExercise>(RoutineBodyPartExercise{
            .routineIndex = 1, .bodyPart = chest, .exerciseID = exerciseID, .sets = sets, .reps = 12, .weight = 20}));
    }
    // A failed assertion leaves only this function; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(model.SaveDataToLocalDB() && model.UpdateRoutineRestingTimeInLocalDB(model.restingTime));
    // The list is loaded from the database before the panel is refreshed. startRoutine() later
    // takes the first routine in that list.
    WorkoutRoutineModel::LoadHomeDataFromLocalDB();
    App::mainPanel->LoadMyProgramDataAndView();
}

void WorkoutJourney::startRoutine()
{
    App::mainPanel->StartWorkoutRoutine(routine(), 1);
    app().settle();
}

void WorkoutJourney::doSet()
{
    app().tap("doneButton");
    if (sees("skipButton"))
        app().tap("skipButton");
}

void WorkoutJourney::enter(const QString& opener, const QString& text)
{
    app().tap(opener);
    app().type(text);
    app().tap("okButton");
}

QRectF WorkoutJourney::rowRect(int row)
{
    for (const SeenControl& control : app().screen()) {
        // Rows count from 0, and only controls with this name lower the counter: for row 2, two
        // are passed over and the third is returned.
        if (control.name == "exerciseListRow" && row-- == 0)
            return control.rect;
    }
    throw Failure("The list has no such row in sight");
}

void WorkoutJourney::dragRow(int from, int to)
{
    // Both places are measured before the drag begins, so `to` means the row as the list stands
    // then.
    app().drag(rowRect(from).center(), rowRect(to).center(), 0.6);
}

void WorkoutJourney::tapInRow(int row, const QString& name)
{
    const QRectF area = rowRect(row);
    for (const SeenControl& control : app().screen()) {
        // Rows repeat the same control names, so the position decides. The tap goes to the point,
        // since the name alone would not tell which row is meant.
        if (control.name == name && area.contains(control.touchPoint))
            return app().tap(control.touchPoint);
    }
    throw Failure("The row has no " + name);
}

void WorkoutJourney::stopWorkout()
{
    app().tap("stopButton");
    app().tap("okButton");
}

void WorkoutJourney::stayAway(double seconds)
{
    app().setFocus(false);
    app().wait(seconds);
    app().setFocus(true);
}

QString WorkoutJourney::nameOf(int exerciseID)
{
    return ExerciseManager::getExerciseName(exerciseID);
}

QStringList WorkoutJourney::rows(const QString& query)
{
    QStringList found;
    // The temporary database object lives until the end of this statement, and so through the
    // whole loop.
    SqlDatabase(TrainingDatabase::path()).forEachRow(query, {}, [&](const QSqlQuery& row) {
        QStringList values;
        for (int column = 0; column < row.record().count(); ++column)
            values += row.value(column).toString();
        // A NULL becomes an empty text but keeps its place: 3, NULL, 5 gives "3  5" with two
        // blanks.
        found += values.join(' ');
    });
    return found;
}

} // namespace zelmora
