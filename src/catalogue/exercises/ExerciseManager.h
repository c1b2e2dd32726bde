#pragma once

#include "catalogue/exercises/Exercise.h"
#include "catalogue/exercises/ExerciseIndex.h"

#include <functional>
#include <map>

namespace zelmora {

/// The exercise index and every lookup over it. The index is complete before `main` starts and is never rebuilt.
class ExerciseManager {
public:
    ExerciseManager() = delete;

    /// Every record, in index order. Only the three counts of a record are ever written.
    static ExerciseIndex exerciseDataList;
    /// Each body part's records, aliases and stretches included, by body-part key.
    static const std::map<QString, ExerciseList> bodyPartExerciseDataDict;

    /// The id that stands for the exercise the figure is playing.
    static constexpr int kPlaying = 0;
    /// Set by whoever animates the figure: the animator's parameter "index", 0 while nothing plays.
    static inline std::function<int()> playingExerciseID;

    // Texts in the current language. These take kPlaying. They are empty while nothing plays, and for an unknown id,
    // which they log.
    static QString getExerciseName(int actionID);
    static QString getExerciseKeyPoints(int actionID);
    static QStringList getExerciseStartPosTexts(int actionID);
    static QStringList getExerciseHowToTexts(int actionID);
    static QStringList getExerciseTipsTexts(int actionID);
    static QStringList getAnalyzeStrings(int actionID);
    static QStringList GetMuscleExplanationStrings(int actionID);
    /// The how-to texts, then the tips.
    static QStringList getExerciseVoiceTexts(int actionID);

    // Links for the current country. These take kPlaying, are empty while nothing plays and throw for an unknown id.
    static QString getExerciseVideo(int actionID);
    static QString getExerciseBlog(int actionID);

    // Defaults of a set. These take kPlaying. They log an unknown id and answer it with 10.
    static int getExerciseRepsNum(int actionID);
    static int getExerciseSetsNum(int actionID);
    static int getExerciseWeight(int actionID);
    /// Such as "10 reps each set".
    static QString getExerciseRepString(int actionID);

    // These take real ids only. They log an unknown one and answer it with -1 or an empty list.
    static int GetOriginalExerciseID(int exerciseID);
    /// The names of the muscle model's objects, on the side or sides that the exercise works.
    static QStringList getExerciseMainMuscles(int actionID);
    static QStringList getExerciseDetailedMuscles(int actionID);

    // These take real ids only, and throw for an unknown one.
    static QStringList getEquipments(int actionID);
    static QString getExerciseMuscleTexture(int actionID);
    static QString getExerciseMainBodyPart(int actionID);

    // Lists, in index order.
    static ExerciseList getAllExercises();
    /// The neck has only stretches and always keeps them. Throws for an unknown body part.
    static ExerciseList getBodyPartsExercises(const QString& bodyPart, bool includeStretch);
    /// Empty for an unknown body part.
    static QList<int> getBodyPartsExerciseIDs(const QString& bodyPart);
    /// The exercise's place among all of the body part's, or their number when it is not among them.
    static int getExerciseIDIndexInBodyParts(const QString& bodyPart, qint64 actionID);
    /// The exercises that have this muscle, given by key or object name, among their main muscles.
    static ExerciseList getMuscleExerciseList(const QString& muscle);
    static ExerciseList getGymEquipmentExercises(const QString& equipmentName);
    /// The first three exercises whose name or search words contain the text.
    static QList<int> searchExerciseByName(const QString& exerciseName);

    /// `count` of the body part's exercises, drawn anew at random.
    static ExerciseList pickExercises(const QString& bodyPart, int count, bool includeStretch);
    /// The body part's pick in `BodyPartTable::exercisePlansData`, which is drawn only when there is none yet.
    static QList<int> getBodyPartsWorkoutPlanExerciseIDs(const QString& bodyPart, int count);

    /// The page that explains the exercise; takes kPlaying. With `withLink` its muscles lead to the muscle explorer.
    static QString GetExerciseTipsHtmlString(int exerciseID, bool withLink);
    /// The path and query of the exercise's packaged page; takes kPlaying.
    static QString getExerciseTips(int actionID);
    static QString _buildExerciseHtml(const QStringList& strings);
    static QString _buildMuscleExplanationHtml(const Exercise& exercise, bool withLink);

    // The counters on the server. The three marks throw when nobody is signed in.
    static constexpr auto kAddMark = "1";
    static constexpr auto kCancelMark = "2";
    static void RecordViewCount(int exerciseID);
    static void RecordLikeCount(int exerciseID, const QString& cancel);
    static void RecordDisLikeCount(int exerciseID, const QString& cancel);
    static void RecordFavoriteCount(int exerciseID, const QString& cancel);
    /// Fetches the server's totals into the records.
    static void GetStatistics();

    /// Forgets the counts and the picks, which belong to one run of the app.
    static void endRun();

private:
    static constexpr auto kUnknownIdError = "exerciseDataList Not Contains Action: ";

    static int resolved(int actionID);
    /// Null for an unknown id, which is logged after `error`.
    static const Exercise* findOrLog(int exerciseID, const char* error = kUnknownIdError);
    /// As `findOrLog`, but takes kPlaying, and is quietly null while nothing plays.
    static const Exercise* findPlayingOrLog(int actionID, const char* error = kUnknownIdError);
};

} // namespace zelmora
