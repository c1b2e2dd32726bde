/*
 * Fills the left column for one training day and lets the user add body parts to it or remove
 * them. Both fills end in showDay, which builds the rows and keeps a pointer to the day, so the
 * day must outlive the editing. An edit goes to the routine model first, and only if that succeeds
 * is the detail view told to refresh. The scroll comes after the refresh, because it looks up its
 * target in the rows as they then stand.
 */
#include "explore/lists/columns/BodyPartLeftListView.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/dialogs/ModalWindows.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "platform/Language.h"
#include "training/routines/RoutineDetailView.h"

#include <algorithm>

namespace zelmora {

namespace {

// This refers to the right column's own rows, so a value needed after a refresh has to be copied
// out before it.
const std::vector<ExerciseListItemModel>& exerciseRows()
{
    return App::listViewManager->exerciseRightListView->rows();
}

} // namespace

void BodyPartLeftListView::RetrieveRoutineBodyPartListLeftDataAndUpdate(RoutineBodyPart& day,
                                                                        const RoutineEntries& exercises)
{
    // Without a search, the exercises shown are also the ones counted.
    showDay(day, RoutineDetailView::bodyPartsToChooseFrom(day), exercises, exercises);
}

void BodyPartLeftListView::RetrieveSearchRoutineBodyPartListLeftDataAndUpdate(RoutineBodyPart& day,
                                                                              const RoutineEntries& searchExercises,
                                                                              const RoutineEntries& allExercises)
{
    logInfo("RetrieveSearchRoutineBodyPartListLeftDataAndUpdate, bodyParts: ", day.bodyParts.join(u','),
            ", exercises count: ", searchExercises.size());
    QStringList keys;
    for (const RoutineEntry& entry : searchExercises)
        keys += entry->bodyPart;
    // The first occurrence of each key stays, so the body parts follow the order of their first
    // match.
    keys.removeDuplicates();
    showDay(day, keys, searchExercises, allExercises);
}

// With shown exercises of the parts A, A, B, row A gets exerciseListIndex 0 and row B gets 2. A
// key without a shown exercise gets the list's size, here 3, which ScrollToBodyPart caps at the
// right column's last row. The chosen exercises are counted in the full list, so a search does not
// lower the number.
void BodyPartLeftListView::showDay(RoutineBodyPart& day, const QStringList& keys, const RoutineEntries& shownExercises,
                                   const RoutineEntries& allExercises)
{
    std::vector<BodyPartListLeft> rows;
    for (const QString& key : keys) {
        const auto first = std::ranges::find(shownExercises, key, &RoutineBodyPartExercise::bodyPart);
        const auto isChosen = [&](const RoutineEntry& entry) { return entry->bodyPart == key && entry->selected; };
        rows.push_back({.bodyParKey = key,
                        .bodyPartTitle = BodyPartTable::getBodyPartName(key),
                        .bodyPartIndex = int(rows.size()),
                        .exerciseListIndex = int(first - shownExercises.begin()),
                        .selected = day.bodyParts.contains(key),
                        .selectExerciseCount = int(std::ranges::count_if(allExercises, isChosen))});
    }
    // Drawing a row reads the highlight and the mode, so both are set before the rows go in. The
    // highlight returns to the first row, while selectExerciseListIndex stays as it was.
    routineBodyPart = &day;
    currentSelectBodyPartIndex = 0;
    setInRoutine(true);
    Data.ResetItems(std::move(rows));
}

void BodyPartLeftListView::OnAddBodyPart(const QString& bodyParKey)
{
    // The add button is hidden for a body part that the day already trains, so this stops a call
    // from a row that lags behind the day.
    if (routineBodyPart->bodyParts.contains(bodyParKey)) {
        logError("routineBodyPart Contains: ", bodyParKey, " can not add");
        return;
    }
    RoutineDetailView& detail = *App::routineDetailView;
    WorkoutRoutineModel& routine = *detail.workoutRoutineModel;
    logInfo("OnAddBodyPart， bodyParKey：", bodyParKey, ", routineID: ", routine.ID,
            ", scene version: ", routine.sceneVersion, ", goal: ", routine.goal,
            ", addExercise: True, refreshBodyPart: True");
    // On failure the method stops before the refresh, and the column keeps its rows.
    if (!routine.addBodyPart(*routineBodyPart, bodyParKey)) {
        App::buttonmanager->showSaveFailedToast();
        return;
    }
    detail.RefreshBodyPartAndExercises(*routineBodyPart, false);
    ScrollToBodyPart(bodyParKey, kFirstExercise, true);
    detail.UpdateRoutineBodyPartsData();
}

void BodyPartLeftListView::OnDelBodyPartConfirm(const BodyPartListLeft& model)
{
    // A day keeps at least one body part, so the last one is turned down before the question is
    // even asked.
    if (routineBodyPart->bodyParts.size() == 1) {
        App::buttonmanager->showToast(
            localized("还剩最后一个身体部位，无法再删除！", "Last body part left, can not be delete!"));
        return;
    }
    // Nothing is deleted until the user agrees. The handler carries a copy of the model, since the
    // row may be filled anew while the dialog is open.
    confirm({.content = localized("删除身体部位，该部位下的训练动作会同步删除！",
                                  "Remove body part will also remove its exercises!"),
             .ok = localized("删除", "Delete"),
             .onOk = [this, model] { OnDelBodyPart(model); }});
}

void BodyPartLeftListView::OnDelBodyPart(const BodyPartListLeft& model)
{
    if (!routineBodyPart->bodyParts.contains(model.bodyParKey)) {
        logError("routineBodyPart Contains: ", model.bodyParKey, " can not Del");
        return;
    }
    // A copy, because the refresh below may replace the rows. The exercise is remembered by id and
    // not by position, as positions shift when exercises leave the list.
    const BodyPartListLeft highlighted = Data[currentSelectBodyPartIndex];
    const int rememberedExercise = exerciseRows().at(selectExerciseListIndex).actionID;

    RoutineDetailView& detail = *App::routineDetailView;
    if (!detail.workoutRoutineModel->removeBodyPart(*routineBodyPart, model.bodyParKey)) {
        App::buttonmanager->showSaveFailedToast();
        return;
    }
    detail.RefreshBodyPartAndExercises(*routineBodyPart, false);
    detail.UpdateRoutineBodyPartsData();
    logInfo("OnDelBodyPart, currentSelectBodyPartIndex: ", currentSelectBodyPartIndex,
            ", Del bodyPartIndex: ", model.bodyPartIndex, ", selectedBodyPartIndex: ", highlighted.bodyPartIndex);

    // Both positions date from before the deletion, so they can be compared. If the highlighted
    // body part itself was deleted, there is no place to return to and the columns go to the top.
    if (highlighted.bodyPartIndex == model.bodyPartIndex) {
        ScrollToTop();
        return;
    }
    // If the remembered exercise stood at position 5 and three rows before it have gone, it is
    // found at 2 and the view stays with it. If it has gone too, the highlighted body part's first
    // exercise takes its place.
    const auto row = std::ranges::find(exerciseRows(), rememberedExercise, &ExerciseListItemModel::actionID);
    const bool isStillListed = row != exerciseRows().end();
    ScrollToBodyPart(highlighted.bodyParKey, isStillListed ? int(row - exerciseRows().begin()) : kFirstExercise, true);
}

} // namespace zelmora
