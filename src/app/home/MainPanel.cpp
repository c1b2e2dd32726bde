#include "app/home/MainPanel.h"

#include "app/GameObjectManager.h"
#include "app/GlobalDataManager.h"
#include "app/dialogs/ModalWindows.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "training/player/WorkoutPlansView.h"
#include "training/programs/data/RecommendProgram.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/records/WorkoutRoutineResult.h"
#include "training/result/RoutineDoneExerciseDetailDataView.h"

namespace zelmora {

MainPanel::MainPanel(QObject* parent) : PageView(parent)
{
    bodyPartButtonNew->onClick([this] { onTopBodyPartButton(); });
    exerciseButtonNew->onClick([this] { onTopExerciseButton(); });
    muscleButtonNew->onClick([this] { onTopMuscleButton(); });
    equipmentsButtonNew->onClick([this] { onTopEquipmentsButton(); });
    recommendProgramButton->onClick([this] { OpenRecommendProgramList(); });
    createProgramButton->onClick([this] { OnCreateRoutineButtonClick(); });
}

void MainPanel::Start()
{
    onDockerHomeClick(false);
    // Looking through the whole database and reading years of sets take a while, so both are done on the records'
    // worker while the home page starts.
    auto looked = std::make_shared<std::optional<TrainingDatabase::Inspection>>();
    // Records found damaged after a store are looked at as after Try Again: set aside, or said why they cannot be.
    // Others that are not found whole are looked at again until they are.
    RecordKeeper::current()->setWhenUnsound([this](bool isDamaged) {
        if (isDamaged) {
            App::gameObjectManager->routineDoneExerciseDetailDataView->forgetTimesDone();
            readTrainingRecordsAgain(true);
        } else {
            readTrainingRecordsUntilSound();
        }
    });
    RecordKeeper::current()->look([looked](RecordKeeper::Reading reading) {
        if (reading.inspection.isReadable()) {
            loadTrainingRecords(std::move(reading.sets));
        } else {
            // Nothing is known of them.
            WorkoutRoutineModel::workoutRoutineModels.clear();
            WorkoutRoutineResult::workoutRoutineResults.clear();
            WorkoutPlanActionSetResult::adopt({});
        }
        *looked = reading.inspection;
    });
    startTask(InitData(looked));
    loadPictures();

    // Nothing is known of the user's routines until the task has loaded them.
    for (ProgramCard* card : myProgramObjs())
        card->setActive(false);
    noProgramView->setActive(false);
    createProgramButton->setActive(false);
}

Task MainPanel::InitData(std::shared_ptr<std::optional<TrainingDatabase::Inspection>> looked)
{
    co_await NextFrame{};
    UpdateUILanguage();
    // The frames go on while the look lasts, which may be as long as the wait for another program's lock.
    while (!*looked)
        co_await NextFrame{};
    const TrainingDatabase::Inspection inspection = **looked;
    showWhetherTrainingRecordsAreRead(inspection.isReadable());
    tellOfTrainingRecords(inspection);
}

void MainPanel::Update()
{
    tellOfDamagedFiles();
    // The question up is answered first, so that the back key never buries it.
    if (App::platform != Platform::IPhonePlayer && services().keyboard.wentDown(Qt::Key_Escape)
        && !App::gameObjectManager->modalWindows->isAsking()) {
        confirm({.content = localized("确定退出App吗？", "Are you sure you want to exit the app?"),
                 .onOk = [] { services().lifecycle.requestQuit(); }});
    }
}

void MainPanel::loadPictures()
{
    TextureCache& cache = GlobalDataManager::exerciseImageDict;
    bodyPartButtonImage->load("HomeImages/BodyParts", cache);
    exerciseButtonNewImage->load("HomeImages/Exercises", cache);
    muscleButtonNewImage->load("HomeImages/Muscles", cache);
    equipmentsButtonImage->load("HomeImages/Equipment", cache);
    recommendProgramButton->ProgramImage->load("ProgramImages/RecommendBanner", cache, {},
                                               RecommendProgram::kPictureSize);
}

void MainPanel::UpdateUILanguage()
{
    appTitle->setText(localized("泽岚健身", "Zelmora"));

    bodyPartButtonNewText->setText(localized("身体部位 >", "Body Parts >"));
    exerciseButtonNewText->setText(localized("健身动作 >", "Exercises >"));
    muscleButtonNewText->setText(localized("肌肉 >", "Muscles >"));
    equipmentsButtonNewText->setText(localized("健身器械 >", "Equipments >"));
    for (Label* caption : {bodyPartButtonNewText, exerciseButtonNewText, muscleButtonNewText, equipmentsButtonNewText})
        caption->setFontSize(isChinese() ? 40 : 38);

    recommendProgramButton->ProgramTitle->setText(localized("推荐训练计划", "Recommended Programs"));
    recommendProgramButton->ProgramMoreDataText->setText(
        localized("选一个计划，今天就开练", "Pick a plan and start today"));

    myProgramTitle->setText(localized("我的训练计划", "My Workout Program"));
    if (m_recordsAreUnreadable) {
        noProgramText->setText(localized("训练记录暂时无法读取", "Records Cannot Be Read Now."));
        noProgramNoteText->setText(localized("记录可以读取后，您的训练计划会显示在这里",
                                             "Your workout programs will show here once they can be read."));
    } else {
        noProgramText->setText(localized("暂无训练计划", "No Workout Program Yet."));
        noProgramNoteText->setText(localized("点击下方按钮，可快速创建训练计划~",
                                             "Click the button below to quickly create a workout program~"));
    }
    noCreateProgramNoteText->setText(localized("最多创建3个训练计划", "You can only create up to 3 workout programs"));
    createProgramButtonText->setText(localized("创建我的计划", "Create My Program"));
}

} // namespace zelmora

#include "moc_MainPanel.cpp"
