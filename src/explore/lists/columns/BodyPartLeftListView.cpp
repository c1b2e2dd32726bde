/*
 * Builds an index of body parts for the exercises in the right column and scrolls both columns
 * from it. A fill makes one row for each body part, with the position of its first exercise. A
 * tap, ScrollToTop and scrollToRememberedPlace all lead to ScrollToBodyPart, which moves the
 * highlight, centres the row and can scroll the right column. The right column must hold its
 * exercises by then, because the target is capped by their count.
 */
#include "explore/lists/columns/BodyPartLeftListView.h"

#include "app/FitnessApplication.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "explore/camera/CameraMovement.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "platform/Language.h"

#include <algorithm>

namespace zelmora {

BodyPartLeftListView::BodyPartLeftListView(QObject* page) : QObject(page)
{
    bodyPartColumn->onBeginDrag([] { App::cameraMovement->stopCameraMove = true; });
    bodyPartColumn->onEndDrag([] { App::cameraMovement->stopCameraMove = false; });
}

// Exercises of the parts A, A, none, B, A give row A with exerciseListIndex 0 and row B with 3.
// The one without a body part makes no row but still counts as a position, since the index has to
// match the right column.
void BodyPartLeftListView::RetrieveAllBodyPartListLeftDataAndUpdate(const ExerciseList& exercises)
{
    std::vector<BodyPartListLeft> rows;
    for (int position = 0; position < exercises.size(); ++position) {
        const QString& key = exercises[position]->bodyPart;
        if (key.isEmpty() || std::ranges::count(rows, key, &BodyPartListLeft::bodyParKey) > 0)
            continue;
        logInfo("RetrieveAllBodyPartListLeftDataAndUpdate, bodyParKey: ", key, ", exerciseListIndex: ", position);
        rows.push_back({.bodyParKey = key,
                        .bodyPartTitle = BodyPartTable::getBodyPartName(key),
                        .bodyPartIndex = int(rows.size()),
                        .exerciseListIndex = position});
    }
    setInRoutine(false);
    Data.ResetItems(std::move(rows));
}

void BodyPartLeftListView::UpdateBodyPartListLeftViewHolder(BodyPartListLeftViewHolder& row,
                                                            const BodyPartListLeft& model)
{
    // This works because both fills take bodyPartIndex from the number of rows built so far, which
    // makes it equal to the row's place in the list.
    const bool isHighlighted = model.bodyPartIndex == currentSelectBodyPartIndex;
    row.TitleText->setText(model.bodyPartTitle);
    row.BackgroundImage->setColor(isHighlighted ? App::baseColor : App::transparentColor);
    row.onClick([this, model] { onItemClick(model); });

    // Only the add button needs the mode. The delete button and the count follow `selected`, which
    // the catalogue fill leaves false, so they too appear only for a training day.
    row.AddButton->setActive(isInRoutine() && !model.selected);
    row.AddButton->setText(localized("添加", "Add ") + model.bodyPartTitle);
    row.AddButton->onClick([this, model] { OnAddBodyPart(model.bodyParKey); });
    row.DelButton->setActive(model.selected);
    row.DelButton->setText(localized("删除", "Remove ") + model.bodyPartTitle);
    row.DelButton->onClick([this, model] { OnDelBodyPartConfirm(model); });
    row.ExerciseCountImage->setActive(model.selected);
    row.ExerciseCountText->setText(QString::number(model.selectExerciseCount));
}

void BodyPartLeftListView::ScrollToBodyPart(const QString& bodyPartKey, int exerciseListIndex, bool scrollExercise)
{
    logInfo("ScrollToBodyPart bodyPartKey: ", bodyPartKey, ", _selectExerciseListIndex: ", exerciseListIndex,
            ", scrollExercise: ", scrollExercise);
    // A body part without a row leaves the highlight and both remembered positions untouched.
    const auto row = std::ranges::find(Data.items(), bodyPartKey, &BodyPartListLeft::bodyParKey);
    if (row == Data.items().end())
        return;

    currentSelectBodyPartIndex = row->bodyPartIndex;
    bodyPartColumn->scrollTo(currentSelectBodyPartIndex, RecyclingList::Align::Centre);
    // The highlight is a colour given to a row when it is filled, so moving the index alone would
    // not repaint the old and the new row.
    bodyPartColumn->refresh();

    // A position remembered from other rows may lie beyond these.
    RecyclingList* exercises = App::listViewManager->exerciseRightListView->exerciseColumn;
    const int wanted = exerciseListIndex == kFirstExercise ? row->exerciseListIndex : exerciseListIndex;
    // With 10 exercises, a wanted position of 14 becomes 9; with none the result is -1, the same
    // value as kFirstExercise. It is stored even when the right column is not to be scrolled.
    selectExerciseListIndex = std::min(wanted, exercises->count() - 1);
    if (scrollExercise)
        exercises->scrollTo(selectExerciseListIndex);
}

// Does nothing while the column has no rows.
void BodyPartLeftListView::ScrollToTop()
{
    if (const BodyPartListLeft* row = GetBodyPartListLeftWithIndex(0))
        ScrollToBodyPart(row->bodyParKey, kFirstExercise, true);
}

// If no position has been remembered yet, selectExerciseListIndex is still kFirstExercise and the
// body part's first exercise is used.
void BodyPartLeftListView::scrollToRememberedPlace()
{
    if (const BodyPartListLeft* row = GetBodyPartListLeftWithIndex(currentSelectBodyPartIndex))
        ScrollToBodyPart(row->bodyParKey, selectExerciseListIndex, true);
}

// The result points into the column's own rows, so it must not be kept past the next fill.
const BodyPartListLeft* BodyPartLeftListView::GetBodyPartListLeftWithIndex(int index) const
{
    // A remembered index may come from a longer list than the present one.
    if (index < 0 || index >= Data.size())
        return nullptr;
    const BodyPartListLeft& row = Data[index];
    logInfo("GetBodyPartListLeftWithIndex, bodyPartListLeft: ", row.bodyPartTitle, ", bodyPartIndex: ", index,
            ", bodyParKey: ", row.bodyParKey);
    return &row;
}

void BodyPartLeftListView::onItemClick(const BodyPartListLeft& model)
{
    ScrollToBodyPart(model.bodyParKey, kFirstExercise, true);

    const auto& exercises = App::listViewManager->exerciseRightListView->rows();
    // Read after the scroll, so the log names the exercise at the capped position and not at the
    // one the row asked for.
    const ExerciseListItemModel& first = exercises.at(selectExerciseListIndex);
    logInfo("BodyPartLeftListViewonItemClick  ScrollTo Exercise index: ", model.exerciseListIndex,
            ", exerciseID: ", first.actionID, ", exerciseName: ", first.title,
            " total exercise count: ", exercises.size());
}

} // namespace zelmora

#include "moc_BodyPartLeftListView.cpp"
