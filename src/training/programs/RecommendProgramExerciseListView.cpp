/*
 * Turns one recommended program into a flat list of rows and draws them. RetrieveDataAndUpdate
 * builds the rows in screen order, an explanation first, then for each day a header and its
 * exercises; a new call replaces the former rows. When a row is bound, UpdateViewsHolder picks the
 * fill overload for the type held in the variant, so a new row type needs an overload of its own
 * before this compiles. The three row types share one kind of holder, and each fill therefore
 * starts by choosing the visible section.
 */
#include "training/programs/RecommendProgramExerciseListView.h"

#include "app/FitnessApplication.h"
#include "app/GlobalDataManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "platform/Language.h"

namespace zelmora {

namespace {

// Adds up the day's work for its header. The first day of the beginners' program has five
// exercises of three sets, giving 5 and 15; a day without exercises still gets a header, with 0
// and 0.
RecommendProgramExerciseBodypartsAndCount headerOfDay(const RecommendProgram& program, int day)
{
    QStringList names;
    for (const QString& key : program.bodyPartsOfDay(day))
        names += BodyPartTable::getBodyPartName(key);

    const std::vector<RecommendProgramExercise> exercises = program.exercisesOfDay(day);
    int sets = 0;
    for (const RecommendProgramExercise& exercise : exercises)
        sets += exercise.Sets;

    return {.bodypartsTitle = RecommendProgramExerciseListView::dayLabel(day) + ": " + names.join("、"),
            .countTitle = localized("动作数: %1个  组数: %2组", "Exercises count: %1  Sets count: %2")
                              .arg(exercises.size())
                              .arg(sets)};
}

QString repsText(int reps)
{
    // Tested before the timed case, so that training to failure shows words and is not formatted
    // as a number. After it, a hold stored as -30 reads 30s and a plain 10 reads 10reps.
    if (reps == Exercise::kToExhaustion)
        return localized("练到力竭", "Training To Failure");
    return isTimedHold(reps) ? localized("%1秒", "%1s").arg(-reps) : localized("%1次", "%1reps").arg(reps);
}

void fill(ProgramRowViewsHolder& holder, const RecommendProgramExplanation& explanation)
{
    holder.showOnly(holder.explanation);
    holder.programImage->load(explanation.pictureAddress, GlobalDataManager::exerciseImageDict, {},
                              RecommendProgram::kPictureSize);
    holder.programName->setText(explanation.name);
    holder.content->setText(explanation.content);
}

void fill(ProgramRowViewsHolder& holder, const RecommendProgramExerciseBodypartsAndCount& header)
{
    holder.showOnly(holder.dayHeader);
    holder.bodyPartsText->setText(header.bodypartsTitle);
    holder.countText->setText(header.countTitle);
}

void fill(ProgramRowViewsHolder& holder, const RecommendProgramExercise& exercise)
{
    holder.showOnly(holder.exercise);
    showExerciseIcon(holder.exerciseImage, exercise.ExerciseID);
    holder.titleText->setText(ExerciseManager::getExerciseName(exercise.ExerciseID));
    holder.keyPointsText->setText(ExerciseManager::getExerciseKeyPoints(exercise.ExerciseID));
    holder.repsAndSetsText->setText(repsText(exercise.Reps) + localized(" x %1组", "  x  %1 Sets").arg(exercise.Sets));
}

} // namespace

void RecommendProgramExerciseListView::RetrieveDataAndUpdate(const RecommendProgram& recommendProgram)
{
    std::vector<Row> rows{RecommendProgramExplanation{.pictureAddress = recommendProgram.pictureAddress(),
                                                      .name = recommendProgram.GetName(false),
                                                      .content = recommendProgram.GetShortDescription()}};
    // Days count from 1, as in the exercises' Time; an exercise whose Time exceeds RatePerWeek
    // gets no row. Three days of five exercises make 1 + 3 * (1 + 5) = 19 rows.
    for (int day = 1; day <= recommendProgram.RatePerWeek; ++day) {
        rows.emplace_back(headerOfDay(recommendProgram, day));
        for (const RecommendProgramExercise& exercise : recommendProgram.exercisesOfDay(day))
            rows.emplace_back(exercise);
    }
    Data.ResetItems(std::move(rows));
    scrollTo(0);
}

QString RecommendProgramExerciseListView::dayLabel(int day)
{
    return localized(concatenated("第", day, "次"), App::getEnglishNumber(day) + " time");
}

void RecommendProgramExerciseListView::UpdateViewsHolder(ProgramRowViewsHolder& holder, const Row& row)
{
    std::visit([&](const auto& item) { fill(holder, item); }, row);
}

} // namespace zelmora

#include "moc_RecommendProgramExerciseListView.cpp"
