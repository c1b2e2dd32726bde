#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/Group.h"
#include "training/result/RoutineDoneExerciseDetailDataListView.h"

#include <memory>
#include <optional>

namespace zelmora {

class WorkoutRoutineModel;

/// The page that congratulates on a finished workout and sums it up.
class RoutineDoneExerciseDetailDataView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RoutineDoneExerciseDetailDataView(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Button, closeButton)
    CONTROL(Label, congratulationsTitle)
    CONTROL(Label, programNameText)
    CONTROL(Label, timeSpentTitle)
    CONTROL(Label, setsRepsTitle)
    CONTROL(RoutineDoneExerciseDetailDataListView, listView)
    CONTROL(Button, reviewButton)
    CONTROL(Label, reviewTitle)

    /// Particle effects, each of which plays from its start when it becomes active.
    CONTROL(Group, PuffRays)
    CONTROL(Group, PuffText)
    CONTROL(Group, FullscreenConfetti)

    /// Slides in with a workout of the routine. `timesDone` counts this workout too; it is absent for a workout that
    /// could not be stored, which is not counted.
    void showResult(std::shared_ptr<const WorkoutRoutineModel> routine, std::optional<int> timesDone, double seconds,
                    std::span<const WorkoutPlanActionSetResult> sets);
    /// The records that counted the workout were found damaged after it was stored, and begun anew: the count no longer
    /// holds, and the workout, kept apart, is stored again in the new ones.
    void forgetTimesDone();

private:
    void Start() override { UpdateUILanguage(); }
    void UpdateUILanguage();
    Task PlayParticleImage();
    void showParticles(bool shown);
    void OnReviewButton();
    void CloseView();

    std::shared_ptr<const WorkoutRoutineModel> routineModel;
};

} // namespace zelmora
