/*
 * Builds the display lines and spoken cues from the state of a `Workout` or one of its items,
 * choosing Chinese or English through `localized`. Nothing here changes the workout, so a text is
 * right only for the moment of the call: cues that name an exercise take the one that is current
 * then.
 */
#include "training/player/rules/WorkoutTexts.h"

#include "app/FitnessApplication.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Language.h"
#include "platform/Log.h"

#include <chrono>

namespace zelmora::workoutText {
namespace {

QString currentName(const Workout& workout)
{
    return ExerciseManager::getExerciseName(workout.current().actionID);
}

/// The Chinese sentences make an ordinal of the plain number themselves.
QString ordinal(int number)
{
    return localized(QString::number(number), App::getEnglishNumber(number));
}

} // namespace

QString exerciseTitle(const Workout& workout)
{
    // Positions count from 0, so position 1 of 5 items reads as 2/5.
    return concatenated(currentName(workout), "(", workout.position() + 1, "/", workout.items().size(), ")");
}

QString setLine(const Workout::Item& item)
{
    // Tested first because a done item keeps the index of its last set and would otherwise read as
    // still being in it.
    if (item.done)
        return localized("共%1组(已完成)", "%1 sets total(Done)").arg(item.sets);
    return localized(item.currentSetsIndex == 1 ? "第 %1 组/共%2组" : "第%1组/共%2组", "%1 set of %2 sets total")
        .arg(ordinal(item.currentSetsIndex))
        .arg(item.sets);
}

QString setsTotal(const Workout::Item& item)
{
    const QString total = localized("共%1 组", "%1 Sets Total").arg(item.sets);
    // This flag wins over `done`, so the two notes are never shown together.
    if (item.oneSetLeft)
        return total + localized("(还剩1组)", "(1 set left)");
    return item.done ? total + localized("(已完成)", "(Done)") : total;
}

QString clockFace(int seconds)
{
    // 3845 seconds split into 1 hour, 4 minutes and 5 seconds. Hours are not padded and do not
    // wrap into days: 90000 seconds give 25:00:00.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    const QString face = QString::asprintf("%02d:%02d", int(time.minutes().count()), int(time.seconds().count()));
    return time.hours().count() > 0 ? concatenated(time.hours().count(), ":", face) : face;
}

QString introCue(const Workout& workout)
{
    return localized("本次训练计划共计%1个动作，第一个动作: %2", "There are%1 exercises in this routine，1st: %2")
        .arg(workout.items().size())
        .arg(currentName(workout));
}

QString restCue(const Workout& workout, Workout::Step step)
{
    if (step == Workout::Step::NextSet)
        return localized("休息一下", "Have a rest");
    // `finishSet` has already moved on when it returns `NextExercise`, so the current exercise is
    // the one to announce. Call this after it, not before.
    return localized("休息一下，下一个动作: ", "Have a rest, next exercise: ") + currentName(workout);
}

QString setStartCue(const Workout& workout)
{
    // Set 1 means that an exercise is starting, so its name is spoken instead of a set number.
    if (workout.currentSetsIndex() == 1)
        return localized("开始下一个动作: ", "Start next exercise: ") + currentName(workout);
    // Both values go into one `arg` call, so a percent sign and digit inside a name would not be
    // taken for a placeholder.
    return localized("开始第%1组: %2", "Start %1 Set: %2")
        .arg(ordinal(workout.currentSetsIndex()), currentName(workout));
}

QString navigationCue(const Workout& workout)
{
    return localized("第%1个动作%2", "%1 exercise %2").arg(ordinal(workout.position() + 1), workout.current().title);
}

} // namespace zelmora::workoutText
