#pragma once

#include "explore/lists/rows/ExerciseListItemViewsHolder.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

/// The page that lists the exercises of a body part, of a muscle or of a piece of equipment, or the user's favourites.
/// Whoever opens it fills it first and then slides it in.
class ExerciseListView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    enum class ListType { BodyPartsExercises, MuscleExerciseList, FavoriteExerciseList, GymEquipmentExercisesList };

    explicit ExerciseListView(QObject* parent);

    CONTROL(Label, title)
    CONTROL(Button, closeButton)
    CONTROL(RecyclingList, exerciseList)
    CONTROL(Label, emptyTitle)
    CONTROL(Label, emptyNote)

    // These two set the title.
    void RetrieveMuscleExerciseListAndUpdate(const QString& muscle);
    void RetrieveGymEquipmentExercisesListAndUpdate(const QString& equipmentName);

    // These two leave it to the caller.
    void RetrieveBodyPartsExercisesAndUpdate(const QString& bodyPart);
    /// Throws a Failure when nobody is signed in.
    void RetrieveFavoriteExerciseListAndUpdate();

private:
    void OnDataRetrieved(ListType type, const ExerciseList& exercises);
    void UpdateViewsHolder(ExerciseListItemViewsHolder& row, const ExerciseListItemModel& model);

    void onItem(const ExerciseListItemModel& model);
    void onBodyPartExercisesItem(const ExerciseListItemModel& model);
    void onMuscleExerciseListItem(const ExerciseListItemModel& model);
    void onGymExercisesListItem(const ExerciseListItemModel& model);
    void onFavoriteExercisesListItem(const ExerciseListItemModel& model);
    void showExercise(const ExerciseListItemModel& model);
    static void onFavoriteExercisesMoreOptions(int exerciseID);

    ListType listType = ListType::BodyPartsExercises;
    ListData<ExerciseListItemModel, ExerciseListItemViewsHolder> Data{
        exerciseList, std::bind_front(&ExerciseListView::UpdateViewsHolder, this)};
};

} // namespace zelmora
