#pragma once

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "support/AppTest.h"
#include "support/SampleExercises.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QLoggingCategory>

namespace zelmora {

/// The training records on a database of their own, without the app around them. It is a Wednesday, in English.
class TrainingDataTest : public AppTest {
protected:
    using Routine = WorkoutRoutineModel;
    using Set = WorkoutPlanActionSetResult;

    static inline const QString kAbs = "Body_Parts_Abs";
    static inline const QString kBack = "Body_Parts_Back";
    static inline const QString kChest = "Body_Parts_Chest";

    TrainingDataTest()
    {
        QLoggingCategory::setFilterRules("zelmora.info=false");
        Settings::reload();
        Clock::set(QDateTime({2024, 3, 13}, {18, 0}));
        // As at a start, which makes the file with its tables.
        TrainingDatabase::inspectAndMend();
        loadLists();
    }

    ~TrainingDataTest() override { Clock::handBack(); }

    /// Forgets the lists and loads them again, as the next start would.
    static void loadLists()
    {
        Routine::LoadHomeDataFromLocalDB();
        WorkoutRoutineResult::LoadWorkoutRoutineResults();
        Set::LoadDataFromLocalDB();
    }

    static Routine defaultRoutine(int rate = 3, int sceneVersion = kGym, int goal = kGainMuscle)
    {
        Routine routine{.ID = kUnset, .goal = goal, .rate = rate, .sceneVersion = sceneVersion};
        routine.SetDefaultRoutineBodyParts();
        routine.SetAllDefaultRoutineExercises();
        return routine;
    }

    /// Three days in the gym: back, biceps and abs; chest, triceps and abs; legs, shoulders and abs.
    static std::shared_ptr<Routine> storedRoutine()
    {
        const auto routine = std::make_shared<Routine>(defaultRoutine());
        EXPECT_TRUE(routine->SaveDataToLocalDB());
        return Routine::workoutRoutineModels.emplace_back(routine);
    }

    static QList<int> idsOf(const RoutineEntries& entries)
    {
        QList<int> ids;
        for (const RoutineEntry& entry : entries)
            ids += entry->exerciseID;
        return ids;
    }

    /// Runs a statement behind the app's back and gives its first value.
    static QVariant sql(const QString& statement) { return SqlDatabase(TrainingDatabase::path()).value(statement); }

    /// The warnings and errors since the last call.
    std::vector<std::string> takeErrors()
    {
        std::vector<std::string> errors;
        for (const QString& line : log().mid(m_linesTaken))
            errors.push_back(line.toStdString());
        m_linesTaken += errors.size();
        return errors;
    }

private:
    qsizetype m_linesTaken = 0;
};

} // namespace zelmora
