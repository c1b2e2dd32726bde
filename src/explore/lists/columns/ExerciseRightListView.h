#pragma once

#include "explore/lists/rows/ExerciseListItemViewsHolder.h"
#include "platform/loop/Component.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/RecyclingList.h"
#include "training/records/RoutineBodyPart.h"

namespace zelmora {

/// The right column of the two-column page, with the page's title and its search field.
class ExerciseRightListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    enum class ListType { AllExercisesList, WorkoutRoutineExercisesList };

    explicit ExerciseRightListView(QObject* page);

    CONTROL(Label, title)
    CONTROL(InputField, searchInputField)
    /// In sight while the field holds text or the rows are filtered.
    CONTROL(Button, closeSearchButton)
    CONTROL(RecyclingList, exerciseColumn)
    CONTROL(Label, noResultText)

    /// Fills the page with the whole catalogue, at the place where the user left it.
    void showCatalogue();

    /// Shows the catalogue's exercises that match `searchKey`, all of them if it is empty, and returns them.
    ExerciseList RetrieveAllExercisesListAndUpdate(const QString& searchKey);
    /// Shows those of a day's choice list that match `searchKey`, all of them if it is empty.
    void RetrieveWorkoutRoutineExercisesListAndUpdate(RoutineBodyPart& day, RoutineEntries exercises,
                                                      const QString& searchKey);

    const std::vector<ExerciseListItemModel>& rows() const { return Data.items(); }

private:
    void Start() override;
    void LateUpdate() override;
    void OnEndMove();

    void OnDataRetrieved(ListType type, const QString& searchKey, std::vector<ExerciseListItemModel> newItems);
    void UpdateExercisesListViewsHolder(ExerciseListItemViewsHolder& row, const ExerciseListItemModel& model);
    static void onExercisesListItem(const ExerciseListItemModel& model);

    void OnSearch();
    void OnSearchClose();
    void refillBothColumns(const QString& searchKey);
    void updateCloseSearchButton();

    // ExerciseEditing.cpp
    void refillDay(const QString& searchKey);
    void refillBodyPartsOfDay();
    void OnRoutineExerciseListItem(const ExerciseListItemModel& model);
    bool chooseExercise(const ExerciseListItemModel& model);
    bool dropExercise(const ExerciseListItemModel& model);
    void markChosen(int exerciseID, bool isChosen);
    std::size_t chosenCountOf(const QString& bodyPartKey) const;

    ListType listType = ListType::AllExercisesList;
    /// What the rows are filtered by. The field may hold other text that was not submitted.
    QString m_searchKey;

    /// Whether a drag's fling has yet to move the left column, and its speed at the last sample.
    bool isMoving = false;
    double lastVelocity = 0;

    RoutineBodyPart* routineBodyPart = nullptr;
    RoutineEntries routinesBodyPartAllExerciseList;
    RoutineEntries searchRoutinesBodyPartAllExerciseList;

    ListData<ExerciseListItemModel, ExerciseListItemViewsHolder> Data{
        exerciseColumn, std::bind_front(&ExerciseRightListView::UpdateExercisesListViewsHolder, this)};
};

} // namespace zelmora
