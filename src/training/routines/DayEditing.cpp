/*
 * Fills the two-column page on which a training day is edited, and carries out the changes picked
 * there. Opening a day slides the page in and builds one list of choices that both columns are
 * filled from. The add, delete and change calls find the day by its index and the entry by body
 * part and exercise, then leave the change to the model; a change that could not be stored ends in
 * a toast. None of the three refills the page or the list of days, so that is up to the caller.
 * The routine must have been set before a day is edited.
 */
#include "training/routines/RoutineDetailView.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/lists/columns/BodyPartLeftListView.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "platform/Language.h"

#include <algorithm>

namespace zelmora {

namespace {

QString describeForLog(const QString& bodyPartKey, int exerciseID)
{
    return concatenated("bodyPartKey: ", bodyPartKey, ", exerciseID: ", exerciseID,
                        " ,name: ", ExerciseManager::getExerciseName(exerciseID));
}

} // namespace

void RoutineDetailView::OnEditRoutineBodyPartAndExercises(RoutineBodyPart& day)
{
    logInfo("OnEditRoutineBodyPartAndExercises, routineIndex: ", day.index);
    App::showViewFromRight(App::listViewManager->bodyPartAndExerciseListViewParent, 0, kSlideSeconds, true);
    RefreshBodyPartAndExercises(day, true);
    App::listViewManager->exerciseRightListView->title->setText(localized(
        concatenated("第", day.index, "次训练动作"), App::getEnglishNumber(day.index) + " Workout Routine Exercises"));
}

// The choices are built once and given to both columns, so that left and right agree. Without
// scrollToTop the left column is not asked to move, which suits a refill of a page already open.
void RoutineDetailView::RefreshBodyPartAndExercises(RoutineBodyPart& day, bool scrollToTop) const
{
    const ListViewManager& lists = *App::listViewManager;
    const RoutineEntries choices = GetRoutinesBodyPartAllExerciseList(day);
    lists.bodyPartLeftListView->RetrieveRoutineBodyPartListLeftDataAndUpdate(day, choices);
    lists.exerciseRightListView->RetrieveWorkoutRoutineExercisesListAndUpdate(day, choices, {});
    // The search text is emptied on every refill, so that words typed for an earlier list do not
    // stand above a new one.
    lists.exerciseRightListView->searchInputField->setText({});
    if (scrollToTop)
        lists.bodyPartLeftListView->ScrollToTop();
}

QStringList RoutineDetailView::bodyPartsToChooseFrom(const RoutineBodyPart& day)
{
    // A stored day may name a body part that the table no longer has, or hold an empty piece; the page would show
    // it as a row without a name, so it is left out of the page and stays in the day as it is.
    QStringList keys;
    for (const QString& key : day.bodyParts) {
        if (BodyPartTable::body_Parts_Data.contains(key))
            keys += key;
    }
    for (const BodyPart& bodyPart : BodyPartTable::body_Parts_Data)
        keys += bodyPart.key;
    // The table loop adds every body part again, also those the day has. removeDuplicates keeps
    // the first of equal keys, so the day's own parts stay in front in their order: a day with C,
    // A and a table of A, B, C gives C, A, A, B, C and then C, A, B.
    keys.removeDuplicates();
    return keys;
}

RoutineEntries RoutineDetailView::GetRoutinesBodyPartAllExerciseList(const RoutineBodyPart& day) const
{
    RoutineEntries choices;
    for (const QString& key : bodyPartsToChooseFrom(day)) {
        for (const RoutineEntry& entry : workoutRoutineModel->GetRoutineBodypartExercises(key, day.index)) {
            // An entry whose exercise the catalogue lacks is not offered, but nothing here takes
            // it out of the routine.
            if (ExerciseManager::exerciseDataList.contains(entry->exerciseID))
                choices.push_back(entry);
        }
        for (const int exerciseID : ExerciseManager::getBodyPartsExerciseIDs(key)) {
            // The search covers the choices of all body parts so far, not just this one. If
            // exercise 7 is already listed under one body part, the catalogue's 7 under a later
            // part is skipped. The member pointer works as a projection because it can be applied
            // through a shared pointer.
            if (std::ranges::count(choices, exerciseID, &RoutineBodyPartExercise::exerciseID) == 0) {
                // This entry is new and belongs to the list of choices alone, so looking through
                // the page adds nothing to the routine. Members not named here keep their
                // defaults.
                choices.push_back(std::make_shared<RoutineBodyPartExercise>(RoutineBodyPartExercise{
                    .routineID = workoutRoutineModel->ID, .bodyPart = key, .exerciseID = exerciseID}));
            }
        }
    }
    return choices;
}

RoutineEntry RoutineDetailView::OnRoutineExercisesAdd(const QString& bodyPartKey, int exerciseID, int routineIndex)
{
    WorkoutRoutineModel& routine = *workoutRoutineModel;
    // routineIndex must be the index of one of the routine's days, since the day found for it is
    // dereferenced at once.
    RoutineEntry entry = routine.addExercise(*routine.GetRoutineBodypart(routineIndex), bodyPartKey, exerciseID);
    if (!entry)
        App::buttonmanager->showSaveFailedToast();
    return entry;
}

bool RoutineDetailView::OnRoutineExercisesDelete(const QString& bodyPartKey, int exerciseID, int routineIndex)
{
    WorkoutRoutineModel& routine = *workoutRoutineModel;
    const QString subject = describeForLog(bodyPartKey, exerciseID);
    logInfo("OnRoutineExercisesDelete, ", subject);
    const RoutineEntry entry = routine.GetExercise(bodyPartKey, exerciseID, routine.ID, routineIndex);
    if (!entry) {
        logError("OnRoutineExercisesDelete Error, exercise is null, ", subject);
        return false;
    }
    // The model gets the day together with the entry here, while OnRoutineExercisesChanged gives
    // it the entry alone, which reaches every day that shares it.
    const bool isSaved = routine.removeExercise(*routine.GetRoutineBodypart(routineIndex), entry);
    if (!isSaved)
        App::buttonmanager->showSaveFailedToast();
    return isSaved;
}

void RoutineDetailView::OnRoutineExercisesChanged(const QString& bodyPartKey, int exerciseID, int routineIndex)
{
    WorkoutRoutineModel& routine = *workoutRoutineModel;
    const QString subject = describeForLog(bodyPartKey, exerciseID);
    const RoutineEntry entry = routine.GetExercise(bodyPartKey, exerciseID, routine.ID, routineIndex);
    if (!entry) {
        logInfo("OnRoutineExercisesChanged 添加 ", subject);
        // The result can be dropped, because a failed add has already shown its toast.
        OnRoutineExercisesAdd(bodyPartKey, exerciseID, routineIndex);
        return;
    }
    const std::size_t count = routine.GetRoutineBodypartExercises(bodyPartKey, routineIndex).size();
    logInfo("OnRoutineExercisesChanged 移除 ", subject, ", BodyPartsExercises Count: ", count);
    // Counts this body part's entries in this day alone. With one left the user gets a message and
    // nothing changes; with two, the entry goes and one remains. OnRoutineExercisesDelete has no
    // such limit.
    if (count == 1) {
        App::buttonmanager->showToast(
            localized("此部位还剩最后一个动作，无法减少了",
                      "This is the last exercise left for this body part, and can't be deleted"));
    } else if (!routine.removeEntry(entry)) {
        App::buttonmanager->showSaveFailedToast();
    }
}

} // namespace zelmora
