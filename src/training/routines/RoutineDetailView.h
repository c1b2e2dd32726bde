#pragma once

#include "platform/ui/PageView.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {

// JOIN(routines): a seed, except for the operations of DayEditing.cpp, which are finished: keep those.
class RoutineDetailView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using PageView::PageView;

    std::shared_ptr<WorkoutRoutineModel> workoutRoutineModel;

    void UpdateRoutineBodyPartsData() {}

    // DayEditing.cpp: what the two-column page edits a day with. `day` is one of the routine's own.

    void OnEditRoutineBodyPartAndExercises(RoutineBodyPart& day);
    void RefreshBodyPartAndExercises(RoutineBodyPart& day, bool scrollToTop) const;
    /// The day's body parts, then all the others.
    static QStringList bodyPartsToChooseFrom(const RoutineBodyPart& day);
    /// For each of those, the day's entries and then an unselected one for each other exercise of the catalogue.
    RoutineEntries GetRoutinesBodyPartAllExerciseList(const RoutineBodyPart& day) const;
    /// The body part joins the day if need be. Null, with a toast, when it could not be stored.
    RoutineEntry OnRoutineExercisesAdd(const QString& bodyPartKey, int exerciseID, int routineIndex);
    /// False when the day has no such exercise or, with a toast, when the change could not be stored.
    bool OnRoutineExercisesDelete(const QString& bodyPartKey, int exerciseID, int routineIndex);
};

} // namespace zelmora
