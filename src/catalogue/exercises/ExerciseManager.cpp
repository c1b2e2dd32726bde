/*
 * Builds the exercise index at start-up and answers lookups by id over it. Getters that take
 * kPlaying first call `resolved`, which turns it into the id the figure is playing. `findOrLog`
 * then yields a record or null, and small helpers read the wanted field, chosen by language or
 * country where there are two. Some getters read the index directly with `at` instead, which
 * throws for an unknown id. The lists by body part hold pointers into the index, so a record's
 * counts may change but the record must stay where it is.
 */
#include "catalogue/exercises/ExerciseManager.h"

#include "app/FitnessApplication.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/data/Tables.h"
#include "catalogue/muscles/MuscleTable.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {
namespace {

/// The sets, repetitions and weight of an unknown exercise.
constexpr int kFallbackNumber = 10;

std::map<QString, ExerciseList> groupedByBodyPart(const ExerciseIndex& index)
{
    std::map<QString, ExerciseList> lists;
    // Binds by reference, so that the address stored is that of the record inside the index and
    // not of a copy that dies with the loop. `operator[]` creates a body part's list at its first
    // exercise, so no list in the map is empty.
    for (const Exercise& exercise : index)
        lists[exercise.bodyPart] += &exercise;
    return lists;
}

// Serves single texts and lists of texts alike, as `Text` follows from the two members passed. A
// null record gives an empty value of that type, which is how the text getters stay empty while
// nothing plays.
template <typename Text>
Text localizedField(const Exercise* exercise, Text Exercise::*chinese, Text Exercise::*english)
{
    return exercise ? exercise->*(isChinese() ? chinese : english) : Text();
}

QString linkForCountry(int exerciseID, QString Exercise::*inChina, QString Exercise::*elsewhere)
{
    // Must come before `at`, which would throw for the 0 that `resolved` returns while nothing
    // plays.
    if (exerciseID == 0)
        return {};
    return ExerciseManager::exerciseDataList.at(exerciseID).*(App::country == "CN" ? inChina : elsewhere);
}

int numberField(const Exercise* exercise, int Exercise::*field)
{
    return exercise ? exercise->*field : kFallbackNumber;
}

QStringList muscleObjects(const Exercise* exercise, QStringList Exercise::*muscleKeys)
{
    if (!exercise)
        return {};
    QStringList objects;
    for (const QString& key : exercise->*muscleKeys) {
        // An empty entry names no muscle and is skipped before the table is asked for it.
        if (key.isEmpty())
            continue;
        // A single muscle's one object is both the first and the last.
        const QStringList names = MuscleTable::musculoInformations.at(key).objectNames();
        // Relies on the order of the object names, left before right. For a muscle with the
        // objects X and Y, an empty side adds both, "L" adds X and "R" adds Y.
        if (exercise->side.isEmpty())
            objects += names;
        else if (exercise->side == "L")
            objects += names.first();
        else if (exercise->side == "R")
            objects += names.last();
    }
    return objects;
}

} // namespace

ExerciseIndex ExerciseManager::exerciseDataList = buildExerciseIndex(exerciseRows(), exerciseTexts());
// Must stay below `exerciseDataList`: statics of one source file are initialised in the order of
// their definitions, and this one reads the finished index.
const std::map<QString, ExerciseList> ExerciseManager::bodyPartExerciseDataDict = groupedByBodyPart(exerciseDataList);

void ExerciseManager::endRun()
{
    // Resets the counts in place, so pointers held in the exercise lists stay valid.
    for (Exercise& exercise : exerciseDataList)
        exercise.likeCount = exercise.dislikeCount = exercise.favoriteCount = 0;
    BodyPartTable::exercisePlansData.clear();
}

int ExerciseManager::resolved(int actionID)
{
    // While no function is set, kPlaying comes back unchanged as 0, the same answer as when
    // nothing plays. Other ids pass through without a check that they exist.
    return actionID == kPlaying && playingExerciseID ? playingExerciseID() : actionID;
}

const Exercise* ExerciseManager::findOrLog(int exerciseID, const char* error)
{
    const Exercise* exercise = exerciseDataList.find(exerciseID);
    if (!exercise)
        logError(error, exerciseID);
    return exercise;
}

const Exercise* ExerciseManager::findPlayingOrLog(int actionID, const char* error)
{
    const int exerciseID = resolved(actionID);
    // Tests for 0 first, so that an idle figure does not fill the log with errors about an unknown
    // id.
    return exerciseID == 0 ? nullptr : findOrLog(exerciseID, error);
}

QString ExerciseManager::getExerciseName(int actionID)
{
    return localizedField(findPlayingOrLog(actionID), &Exercise::NameCN, &Exercise::NameEN);
}

QString ExerciseManager::getExerciseKeyPoints(int actionID)
{
    return localizedField(findPlayingOrLog(actionID), &Exercise::KeyPointsCN, &Exercise::KeyPointsEN);
}

QStringList ExerciseManager::getExerciseStartPosTexts(int actionID)
{
    return localizedField(findPlayingOrLog(actionID), &Exercise::StartPosCN, &Exercise::StartPosEN);
}

QStringList ExerciseManager::getExerciseHowToTexts(int actionID)
{
    return localizedField(findPlayingOrLog(actionID), &Exercise::HowToCN, &Exercise::HowToEN);
}

QStringList ExerciseManager::getExerciseTipsTexts(int actionID)
{
    return localizedField(findPlayingOrLog(actionID), &Exercise::TipsCN, &Exercise::TipsEN);
}

QStringList ExerciseManager::getAnalyzeStrings(int actionID)
{
    return localizedField(findPlayingOrLog(actionID), &Exercise::analyzeCN, &Exercise::analyzeEN);
}

QStringList ExerciseManager::GetMuscleExplanationStrings(int actionID)
{
    const Exercise* exercise =
        findPlayingOrLog(actionID, "GetMuscleExplanationStrings Error, exerciseDataList not contains: ");
    return localizedField(exercise, &Exercise::MuscleExplanationCN, &Exercise::MuscleExplanationEN);
}

QStringList ExerciseManager::getExerciseVoiceTexts(int actionID)
{
    return getExerciseHowToTexts(actionID) + getExerciseTipsTexts(actionID);
}

QString ExerciseManager::getExerciseVideo(int actionID)
{
    return linkForCountry(resolved(actionID), &Exercise::VideoCN, &Exercise::VideoEN);
}

QString ExerciseManager::getExerciseBlog(int actionID)
{
    return linkForCountry(resolved(actionID), &Exercise::BlogCN, &Exercise::BlogEN);
}

int ExerciseManager::getExerciseRepsNum(int actionID)
{
    // Uses `findOrLog` on the resolved id, so here, unlike in the text getters, an idle figure is
    // logged as id 0 and answered with the fallback number.
    return numberField(findOrLog(resolved(actionID)), &Exercise::reps);
}

int ExerciseManager::getExerciseSetsNum(int actionID)
{
    return numberField(findOrLog(resolved(actionID)), &Exercise::sets);
}

int ExerciseManager::getExerciseWeight(int actionID)
{
    return numberField(findOrLog(resolved(actionID)), &Exercise::weight);
}

QString ExerciseManager::getExerciseRepString(int actionID)
{
    const int reps = getExerciseRepsNum(actionID);
    if (reps == Exercise::kToExhaustion)
        return localized("每组都做到力竭", "Do it as long time as you can");
    // Holds are stored as negative seconds: -30 is below -1 and reads "30 seconds each set". The
    // value -1 is no timed hold and has been dealt with above.
    if (isTimedHold(reps))
        return localized("每组%1秒", "%1 seconds each set").arg(-reps);
    return localized("每组%1次", "%1 reps each set").arg(reps);
}

int ExerciseManager::GetOriginalExerciseID(int exerciseID)
{
    const Exercise* exercise = findOrLog(exerciseID);
    // An unknown id and an exercise that is no alias both give -1; only the log tells them apart.
    return exercise ? exercise->originalExerciseID : Exercise::kNoSource;
}

QStringList ExerciseManager::getExerciseMainMuscles(int actionID)
{
    return muscleObjects(findOrLog(actionID), &Exercise::MainMuscles);
}

QStringList ExerciseManager::getExerciseDetailedMuscles(int actionID)
{
    return muscleObjects(findOrLog(actionID), &Exercise::DetailedMuscles);
}

QStringList ExerciseManager::getEquipments(int actionID)
{
    return exerciseDataList.at(actionID).Equipments;
}

QString ExerciseManager::getExerciseMuscleTexture(int actionID)
{
    return exerciseDataList.at(actionID).MuscleTexture;
}

QString ExerciseManager::getExerciseMainBodyPart(int actionID)
{
    return exerciseDataList.at(actionID).bodyPart;
}

} // namespace zelmora
