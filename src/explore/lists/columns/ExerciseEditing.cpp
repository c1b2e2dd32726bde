/*
 * Lets the user edit a training day from the right column: the rows are the exercises on offer for
 * that day, and a tap adds one or takes it out. The routine view is asked to make the change, and
 * only if it agrees are the rows and the left column brought into line. That is a full refill when
 * the body part is new to the day, and otherwise a flip of flags in place. Everything here works
 * on the day last given to RetrieveWorkoutRoutineExercisesListAndUpdate, so that has to run first.
 */
#include "explore/lists/columns/ExerciseRightListView.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/lists/columns/BodyPartLeftListView.h"
#include "platform/Language.h"
#include "training/routines/RoutineDetailView.h"

namespace zelmora {

void ExerciseRightListView::RetrieveWorkoutRoutineExercisesListAndUpdate(RoutineBodyPart& day, RoutineEntries exercises,
                                                                         const QString& searchKey)
{
    // Only the address is kept, so `day` has to stay alive and in place for as long as its
    // exercises are shown and edited here.
    routineBodyPart = &day;
    routinesBodyPartAllExerciseList = std::move(exercises);
    searchRoutinesBodyPartAllExerciseList.clear();

    std::vector<ExerciseListItemModel> items;
    for (const RoutineEntry& entry : routinesBodyPartAllExerciseList) {
        const Exercise& exercise = ExerciseManager::exerciseDataList.at(entry->exerciseID);
        if (!exercise.hasKey(searchKey))
            continue;
        // Matches are collected only for a real search. With an empty key this list stays empty,
        // and refillBodyPartsOfDay uses the full list instead.
        if (!searchKey.isEmpty())
            searchRoutinesBodyPartAllExerciseList.push_back(entry);

        ExerciseListItemModel& item = items.emplace_back(ExerciseListItemModel::of(exercise));
        item.mainBodyPartKey = entry->bodyPart;
        item.selected = entry->selected;
        item.routineID = entry->routineID;
        item.routineIndex = entry->routineIndex;
    }
    OnDataRetrieved(ListType::WorkoutRoutineExercisesList, searchKey, std::move(items));
}

void ExerciseRightListView::refillDay(const QString& searchKey)
{
    RetrieveWorkoutRoutineExercisesListAndUpdate(
        *routineBodyPart, App::routineDetailView->GetRoutinesBodyPartAllExerciseList(*routineBodyPart), searchKey);
    // This comes second because it reads the search key and the entry lists that the call above
    // has just set.
    refillBodyPartsOfDay();
}

void ExerciseRightListView::refillBodyPartsOfDay()
{
    BodyPartLeftListView& left = *App::listViewManager->bodyPartLeftListView;
    if (m_searchKey.isEmpty()) {
        left.RetrieveRoutineBodyPartListLeftDataAndUpdate(*routineBodyPart, routinesBodyPartAllExerciseList);
    } else {
        left.RetrieveSearchRoutineBodyPartListLeftDataAndUpdate(*routineBodyPart, searchRoutinesBodyPartAllExerciseList,
                                                                routinesBodyPartAllExerciseList);
    }
}

void ExerciseRightListView::OnRoutineExerciseListItem(const ExerciseListItemModel& model)
{
    App::LogEvent("健身计划的动作列表点击动作(修改计划的动作)");
    // Asked before the edit, so that it tells whether the day lacked the body part at the moment
    // of the tap.
    const bool bringsBodyPart = !routineBodyPart->bodyParts.contains(model.mainBodyPartKey);
    if (!(model.selected ? dropExercise(model) : chooseExercise(model)))
        return;
    App::routineDetailView->UpdateRoutineBodyPartsData();

    // The rows stay under the finger, unless their body part has just moved up among the day's.
    if (bringsBodyPart) {
        refillDay(m_searchKey);
    } else {
        // `model` still holds the state from before the tap, so the rows get its opposite: a row
        // tapped while selected becomes unselected.
        markChosen(model.actionID, !model.selected);
        refillBodyPartsOfDay();
    }
    App::listViewManager->bodyPartLeftListView->ScrollToBodyPart(model.mainBodyPartKey,
                                                                 BodyPartLeftListView::kFirstExercise, bringsBodyPart);
}

bool ExerciseRightListView::chooseExercise(const ExerciseListItemModel& model)
{
    const QString& key = model.mainBodyPartKey;
    if (!App::routineDetailView->OnRoutineExercisesAdd(key, model.actionID, routineBodyPart->index))
        return false;
    logInfo("OnRoutineExerciseListItem OnAddBodyPart bodyPartExerciseCount: ", chosenCountOf(key), ", bodyPart: ", key,
            ", routineIndex: ", routineBodyPart->index);
    return true;
}

// Returns false if the day stays as it was. A body part keeps at least one exercise: with 2 chosen
// the deletion is requested, with 1 the user gets a toast instead.
bool ExerciseRightListView::dropExercise(const ExerciseListItemModel& model)
{
    const QString& key = model.mainBodyPartKey;
    logInfo("OnRoutineExerciseListItem OnRoutineExercisesDelete 01 bodyPartExerciseCount: ", chosenCountOf(key));
    if (chosenCountOf(key) < 2) {
        App::buttonmanager->showToast(
            localized("此部位还剩最后一个动作，无法减少了!",
                      "This is the last exercise left for this body part, and can't be deleted!"));
        return false;
    }
    if (!App::routineDetailView->OnRoutineExercisesDelete(key, model.actionID, routineBodyPart->index))
        return false;
    logInfo("OnRoutineExerciseListItem OnRoutineExercisesDelete 02 bodyPartExerciseCount: ", chosenCountOf(key),
            ", bodyPart: ", key, ", routineIndex: ", routineBodyPart->index);
    return true;
}

// Sets the flag on the day's entries as well as on the rows, because the left column is refilled
// from the entries. Neither loop stops at the first match, so an exercise that is listed more than
// once is flagged everywhere.
void ExerciseRightListView::markChosen(int exerciseID, bool isChosen)
{
    for (const RoutineEntry& entry : routinesBodyPartAllExerciseList) {
        if (entry->exerciseID == exerciseID)
            entry->selected = isChosen;
    }
    for (int row = 0; row < Data.size(); ++row) {
        if (Data[row].actionID == exerciseID)
            Data[row].selected = isChosen;
    }
    exerciseColumn->refresh();
}

// Counts in the routine itself and not in the rows, so a search that hides some of the chosen
// exercises does not lower the number that dropExercise checks.
std::size_t ExerciseRightListView::chosenCountOf(const QString& bodyPartKey) const
{
    const WorkoutRoutineModel& routine = *App::routineDetailView->workoutRoutineModel;
    return routine.GetRoutineBodypartExercises(bodyPartKey, routineBodyPart->index).size();
}

} // namespace zelmora
