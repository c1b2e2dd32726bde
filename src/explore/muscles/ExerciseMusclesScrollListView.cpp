/*
 * Lists the muscles of an exercise, the main ones before the detailed ones, and passes a tap on a
 * row to the muscle model.
 */
#include "explore/muscles/ExerciseMusclesScrollListView.h"

#include "explore/muscles/Musculo.h"

namespace zelmora {

void ExerciseMusclesScrollListView::RetrieveDataAndUpdate(const Exercise& exercise)
{
    std::vector<Muscle> muscles;
    for (const QString& key : exercise.MainMuscles + exercise.DetailedMuscles) {
        // A key without muscle data is skipped and gets no row.
        if (const Muscle* muscle = Musculo::musculoInformations.find(key))
            muscles.push_back(*muscle);
    }
    Data.ResetItems(std::move(muscles));
    scrollTo(0);
}

void ExerciseMusclesScrollListView::UpdateViewsHolder(MuscleListItemViewsHolder& row, const Muscle& muscle)
{
    fillMuscleRow(row, muscle);
    // The key is captured by copy, so the handler does not depend on `muscle` outliving this call.
    row.onClick([key = muscle.key] { OnItemClick(key); });
}

void ExerciseMusclesScrollListView::OnItemClick(const QString& muscleKey)
{
    App::musculo->showMuscleOfExercise(muscleKey);
}

} // namespace zelmora

#include "moc_ExerciseMusclesScrollListView.cpp"
