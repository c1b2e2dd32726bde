#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/RecyclingList.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/routines/RoutineDayViewsHolder.h"

namespace zelmora {

/// One of the user's own routines: its choices and its days, to be started, edited or deleted. Edits are stored at
/// once.
class RoutineDetailView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RoutineDetailView(QObject* parent);

    CONTROL(Label, headerTitleText)
    CONTROL(Button, closeButton)
    CONTROL(Button, deleteButton)
    CONTROL(Label, goalTitleText)
    CONTROL(Label, goalButtonText)
    CONTROL(Label, rateTitleText)
    CONTROL(Label, rateButtonText)
    CONTROL(Label, sceneVersionTitleText)
    CONTROL(Label, sceneVersionButtonText)
    CONTROL(Label, bodyPartsPanelTitleText)
    CONTROL(RecyclingList, routineDetailPanel)
    CONTROL(Dropdown, routineIndexDropdown)
    CONTROL(Button, startButton)
    CONTROL(Label, startButtonText)

    std::shared_ptr<WorkoutRoutineModel> workoutRoutineModel;

    /// Fills the screen; the caller slides it in.
    void UpdateRoutineData(std::shared_ptr<WorkoutRoutineModel> model);
    /// Refills the days and proposes the next one; call it after every edit.
    void UpdateRoutineBodyPartsData();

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
    /// Adds the exercise if the day lacks it, and else takes it from every day that shares it.
    void OnRoutineExercisesChanged(const QString& bodyPartKey, int exerciseID, int routineIndex);

private:
    void UpdateUILanguage();
    void UpdateViewsHolder(RoutineDayViewsHolder& row, RoutineBodyPart* day);
    void OnRoutineIndexDropdownValueChanged(int newValue) const;
    void OnStartRoutine();
    void OnDeleteRoutine();
    void OnDeleteRoutineOK();
    void CloseView();

    ListData<RoutineBodyPart*, RoutineDayViewsHolder> m_days{
        routineDetailPanel, std::bind_front(&RoutineDetailView::UpdateViewsHolder, this)};
};

} // namespace zelmora
