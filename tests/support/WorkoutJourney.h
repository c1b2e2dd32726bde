#pragma once

#include "platform/Language.h"
#include "support/AppTest.h"
#include "support/SampleExercises.h"
#include "training/records/WorkoutPlanActionItemModel.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {

/// A test of the app around its workout player.
class WorkoutJourney : public AppTest {
protected:
    static constexpr int kProgram = 20003;

    /// An exercise for a workout. Its repetitions and weight are the catalogue's.
    struct Planned {
        int exerciseID;
        int sets = 1;
    };

    /// Opens the player with these exercises, as the first day of a program with rests of 60 seconds.
    void startWorkout(const std::vector<Planned>& exercises);
    /// Stores a routine whose only day has these exercises under the chest, with rests of 45 seconds.
    static void storeRoutine(const std::vector<Planned>& exercises);
    static WorkoutRoutineModel& routine() { return *WorkoutRoutineModel::workoutRoutineModels.at(0); }
    void startRoutine();

    /// Finishes the set in progress and skips the rest that follows, if one does.
    void doSet();
    /// Types into the number dialog that a control opens, and confirms.
    void enter(const QString& opener, const QString& text);
    /// Holds a row of the open list of exercises, then drags it onto another.
    void dragRow(int from, int to);
    /// Taps a button in a row of that list.
    void tapInRow(int row, const QString& name);
    void stopWorkout();
    /// Lets time pass with the app in the background, which spares the test the frames.
    void stayAway(double seconds);

    static QString nameOf(int exerciseID);
    /// The values of each row of a query on the training database, joined by blanks.
    static QStringList rows(const QString& query);

private:
    QRectF rowRect(int row);
};

class BilingualWorkoutJourney : public WorkoutJourney, public testing::WithParamInterface<Language> {
protected:
    BilingualWorkoutJourney() { setLanguage(GetParam()); }
};

} // namespace zelmora
