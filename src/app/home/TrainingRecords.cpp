#include "app/home/MainPanel.h"

#include "app/GameObjectManager.h"
#include "app/dialogs/ModalWindows.h"
#include "platform/Language.h"
#include "platform/loop/BackgroundWork.h"
#include "training/player/WorkoutPlansView.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QFileInfo>

namespace zelmora {

namespace {

using Outcome = TrainingDatabase::Opening::Outcome;

void offerToResume()
{
    App::gameObjectManager->workoutPlansView->LoadRoutineStatusData();
}

void offerToResumeWithoutTheRoutines()
{
    App::gameObjectManager->workoutPlansView->LoadRoutineStatusData(false);
}

} // namespace

void MainPanel::tellOfTrainingRecords(const TrainingDatabase::Opening& opening)
{
    switch (opening.outcome) {
    case Outcome::Whole:
        offerToResume();
        return;
    case Outcome::Renewed: {
        // Told once: the next start finds the new file whole.
        const QString copy = QFileInfo(opening.damagedCopy).fileName();
        // The name on a line of its own, where it is not broken.
        confirm({.content = localized("训练记录已损坏，无法读取，已为您新建一份空白记录。\n原有记录保留在数据文件夹中，"
                                      "文件名为\n“%1”。",
                                      "Your training records were damaged and could not be read, so new, empty ones "
                                      "were begun.\nThe old records are kept in the data folder as\n“%1”.")
                                .arg(copy),
                 .hasCancel = false,
                 .onOk = offerToResume});
        return;
    }
    case Outcome::Locked:
    case Outcome::Unreadable:
        // A workout of the user's own routines can be resumed only once the routines have been read.
        confirm({.content = opening.outcome == Outcome::Locked
                                ? localized("训练记录正被另一个程序占用，暂时无法读取，记录本身没有任何改动。"
                                            "请关闭该程序后点按“重试”。",
                                            "Your training records are in use by another program and cannot be read "
                                            "now. Nothing in them has changed. Close that program, then tap Try Again.")
                                : localized("训练记录暂时无法读取，记录本身没有任何改动。",
                                            "Your training records cannot be read now. Nothing in them has changed."),
                 .ok = localized("重试", "Try Again"),
                 .cancel = localized("稍后", "Later"),
                 .onOk = [this] { openTrainingRecordsAgain(); },
                 .onCancel = offerToResumeWithoutTheRoutines});
        return;
    }
}

void MainPanel::openTrainingRecordsAgain()
{
    inBackground(&TrainingDatabase::open, [this](const TrainingDatabase::Opening& opening) {
        if (opening.isReadable()) {
            WorkoutRoutineModel::LoadHomeDataFromLocalDB();
            LoadMyProgramDataAndView();
            WorkoutRoutineResult::LoadWorkoutRoutineResults();
            WorkoutPlanActionSetResult::LoadDataFromLocalDB();
        }
        tellOfTrainingRecords(opening);
    });
}

} // namespace zelmora
