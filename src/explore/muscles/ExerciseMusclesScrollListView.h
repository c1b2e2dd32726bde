#pragma once

#include "catalogue/exercises/Exercise.h"
#include "explore/muscles/MuscleRow.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

/// The muscles that an exercise works, as a short list on the exercise panel. Its skin is ExerciseMusclesList.
class ExerciseMusclesScrollListView : public RecyclingList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using RecyclingList::RecyclingList;

    /// Its main muscles, then its detailed ones, as far as the muscle table knows them.
    void RetrieveDataAndUpdate(const Exercise& exercise);

private:
    static void UpdateViewsHolder(MuscleListItemViewsHolder& row, const Muscle& muscle);
    static void OnItemClick(const QString& muscleKey);

    ListData<Muscle, MuscleListItemViewsHolder> Data{this, UpdateViewsHolder};
};

} // namespace zelmora
