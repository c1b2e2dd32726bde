/*
 * Joins the catalogue's rows with their texts and turns aliases into full records, in two passes
 * over two tables. The first pass writes the texts into `tables`, aliases' own texts included; the
 * second reads `tables` and fills the index that is returned. The order matters, because
 * `completed` copies the source's texts along with its other fields.
 */
#include "catalogue/exercises/ExerciseIndex.h"

#include "platform/Log.h"

namespace zelmora {
namespace {

void addTexts(Exercise& exercise, const ExerciseTexts& texts)
{
    exercise.KeyPointsCN = texts.KeyPointsCN;
    exercise.StartPosCN = texts.StartPosCN;
    exercise.HowToCN = texts.HowToCN;
    exercise.TipsCN = texts.TipsCN;
    exercise.MistakesCN = texts.MistakesCN;
    exercise.BenefitsCN = texts.BenefitsCN;
    exercise.MuscleExplanationCN = texts.MuscleExplanationCN;
    exercise.analyzeCN = texts.analyzeCN;

    exercise.KeyPointsEN = texts.KeyPointsEN;
    exercise.StartPosEN = texts.StartPosEN;
    exercise.HowToEN = texts.HowToEN;
    exercise.TipsEN = texts.TipsEN;
    exercise.MistakesEN = texts.MistakesEN;
    exercise.BenefitsEN = texts.BenefitsEN;
    exercise.MuscleExplanationEN = texts.MuscleExplanationEN;
    exercise.analyzeEN = texts.analyzeEN;
}

/// An alias is its source in all but these fields.
Exercise completed(const Exercise& alias, Exercise source)
{
    // Copies the listed members from the alias over the source's copy, which came in by value, so
    // the source's own row stays as it is. Alias 10000011 of source 1000001 keeps its id, body
    // part and search words, but takes names, `side`, muscles and `reps` from the source. A kept
    // field that is empty in the alias ends up empty, even where the source has a text.
    const auto keep = [&](auto... fields) { ((source.*fields = alias.*fields), ...); };
    keep(&Exercise::ExerciseID, &Exercise::bodyPart, &Exercise::originalBodyPart, &Exercise::originalExerciseID);
    keep(&Exercise::SearchKey, &Exercise::KeyPointsCN, &Exercise::KeyPointsEN);
    keep(&Exercise::BenefitsCN, &Exercise::BenefitsEN, &Exercise::MuscleExplanationCN, &Exercise::MuscleExplanationEN);
    keep(&Exercise::cameraRotate, &Exercise::cameraPos);
    keep(&Exercise::likeCount, &Exercise::dislikeCount, &Exercise::favoriteCount);
    return source;
}

} // namespace

ExerciseIndex buildExerciseIndex(std::vector<Exercise> rows, const std::vector<ExerciseTexts>& texts)
{
    // An alias may stand before its source, so every row is at hand before the first is completed.
    ExerciseIndex tables(std::move(rows));
    // `at` throws for a text whose id has no row.
    for (const ExerciseTexts& entry : texts)
        addTexts(tables.at(entry.ExerciseID), entry);

    ExerciseIndex index;
    for (const Exercise& row : tables) {
        // Only one step is followed: an alias that points to another alias counts as having no
        // source.
        if (!row.isAlias())
            index.set(row);
        else if (const Exercise* source = tables.find(row.originalExerciseID); source && !source->isAlias())
            index.set(completed(row, *source));
        else
            logError("ExerciseID: ", row.ExerciseID, ", originalExerciseID: ", row.originalExerciseID,
                     " Not in exerciseDataList");
    }
    return index;
}

} // namespace zelmora
