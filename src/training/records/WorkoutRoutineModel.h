#pragma once

#include "training/records/RoutineBodyPart.h"
#include "training/records/RoutineCodes.h"

#include <functional>
#include <map>
#include <optional>

namespace zelmora {

/// A plan of training days: one of the user's own, a body part's built-in one, or a recommended program seen as one.
class WorkoutRoutineModel {
public:
    /// Its range tells the kind of routine; see routineKind().
    int ID = 0;
    int isDelete = 0;
    /// The id on the app's server; 0 until the routine is uploaded.
    quint64 remoteID = 0;
    int goal = 0;
    /// Training days a week.
    int rate = 0;
    int sceneVersion = 0;
    int gender = 0;
    /// The year of birth.
    int age = 0;
    QString weightUnit = kWeightUnit;
    /// Seconds between sets; 0 stands for kDefaultRestSeconds.
    int restingTime = 0;
    /// The program it was copied from, or 0.
    int RecommendProgramID = 0;
    /// Null for the user's routines, whose names are computed.
    QString title;
    QString description;
    QString notes;
    double createTimestamp = 0;
    /// The day of each workout finished since Monday.
    QList<int> currentWeekDoneRoutineIndexList;
    /// The day to do next.
    int currentDoingRoutineBodyPartIndex = 1;
    /// No edit moves a day, so a screen may point at one while it holds the routine.
    std::vector<RoutineBodyPart> routineBodyParts;
    /// The entries of all days.
    RoutineEntries routineBodyPartExercises;

    /// The user's routines, oldest first.
    static inline std::vector<std::shared_ptr<WorkoutRoutineModel>> workoutRoutineModels;
    static inline std::map<int, std::shared_ptr<WorkoutRoutineModel>> bodyPartWorkoutRoutineModels;

    /// Null when no routine has the id. A program's is made anew by each call and has no days.
    static std::shared_ptr<WorkoutRoutineModel> GetWorkoutRoutineModel(int routineID);

    // Days and entries

    RoutineBodyPart* GetRoutineBodypart(int routineIndex);
    const RoutineBodyPart* GetRoutineBodypart(int routineIndex) const;
    int GetRoutineExercisesCount(const RoutineBodyPart& day) const;
    int GetRoutineTotalSetsCount(const RoutineBodyPart& day) const;
    /// The first such entry of that day or of every day; null when there is none.
    RoutineEntry GetExercise(const QString& bodyPart, int exerciseID, int routineID, int routineIndex) const;
    /// What the day does for the body part: its own entries or, when it has none, the every-day ones.
    RoutineEntries GetRoutineBodypartExercises(const QString& bodyPartKey, int routineIndex) const;

    // The week

    /// Proposes the first day not done this week, or day 1 when all are done.
    void proposeNextDay();
    /// Notes a finished day and proposes the next open one, if there is any.
    void markDayDone(int routineIndex);
    /// Notes the days that the records hold as done this week, as after a workout of the routine was stored.
    void reloadDoneDays();

    // Names, in the current language (RoutineNames.cpp)

    /// Empty for a routine that is not listed.
    QString GetRoutineName() const;
    QString GetRoutineShortName() const;
    QString GetGoalText() const;
    QString GetRateText() const;
    QString GetSceneVersionText() const;

    // Defaults, in memory only (RoutineDefaults.cpp)

    void SetDefaultRoutineBodyParts();
    void SetAllDefaultRoutineExercises();
    /// Appends the body part's default entries for the day and returns them.
    RoutineEntries SetDefaultRoutineExercises(const RoutineBodyPart& day, const QString& bodyPart);

    // The routine's own row (database/RoutineRows.cpp). False means that the failure is logged and nothing was stored.
    // The caller keeps `workoutRoutineModels` and the routine's fields in step.

    static void LoadHomeDataFromLocalDB();
    /// Stores a new routine with its days and entries, and gives them all their keys.
    [[nodiscard]] bool SaveDataToLocalDB();
    /// Only marks the row, since finished workouts go on naming the routine.
    [[nodiscard]] bool DelRoutine() const;
    [[nodiscard]] bool UpdateRoutineRestingTimeInLocalDB(int newRestingTime) const;
    [[nodiscard]] bool SaveRemoteIDToLocalDB() const;

    // Edits of a stored routine (database/RoutineEdits.cpp). Each changes memory and the database together or, when it
    // answers false or null, neither. `day` is one of `routineBodyParts`.

    /// Adds the exercise with the catalogue's numbers. Its body part joins the day if the day does not train it yet.
    [[nodiscard]] RoutineEntry addExercise(RoutineBodyPart& day, const QString& bodyPart, int exerciseID);
    /// Takes the entry from that day alone: the other days that shared an every-day entry get their own.
    [[nodiscard]] bool removeExercise(const RoutineBodyPart& day, RoutineEntry entry);
    /// Takes the entry from all the days that have it.
    [[nodiscard]] bool removeEntry(RoutineEntry entry);
    /// Adds a body part that the day lacks, with its default exercises.
    [[nodiscard]] bool addBodyPart(RoutineBodyPart& day, const QString& bodyPart);
    /// Removes the body part with its exercises.
    [[nodiscard]] bool removeBodyPart(RoutineBodyPart& day, QString bodyPart);
    /// Stores the entries of a workout again, with their present numbers and in this order, under new keys. Any that
    /// is not the routine's own object is passed over.
    [[nodiscard]] bool writeBack(const RoutineEntries& entries);

private:
    RoutineEntries entriesOf(const RoutineBodyPart& day) const;
    std::optional<int> firstOpenDay() const;
    RoutineEntry appendEntry(int routineIndex, const QString& bodyPart, int exerciseID);

    /// Runs `edit` in one transaction, and puts the routine back as it was when that fails.
    bool changeAtomically(const std::function<void(SqlDatabase&)>& edit);
    RoutineEntry AddRoutineExerciseToLocalDB(SqlDatabase& database, int routineIndex, const QString& bodyPart,
                                             int exerciseID);
    void RemoveRoutineExerciseFromLocalDB(SqlDatabase& database, const RoutineBodyPartExercise& entry);
    void RemoveRoutineExercisesFromLocalDB(SqlDatabase& database, const RoutineEntries& entries,
                                           const RoutineBodyPart& day);
    static bool routineExerciseExistInLocalDB(SqlDatabase& database, const RoutineBodyPartExercise& entry);
    static void AddRoutineExercisesToLocalDB(SqlDatabase& database, const RoutineEntries& entries);
    static void DelRoutineExercisesInLocalDB(SqlDatabase& database, const QList<int>& ids);
};

} // namespace zelmora
