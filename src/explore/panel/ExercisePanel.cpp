/*
 * Drives the exercise page: it fills the panel for an exercise, steps through those of a body
 * part, folds the upper part and leaves the exercise. What the panel describes is
 * m_shownExerciseID; what the figure plays is held by AnimationManager. describe sets only the
 * first, so whoever calls it must also see to the playback, and leaveExercise ends both.
 * OnPageShown compares the two when the user comes back to the page.
 */
#include "explore/panel/ExercisePanel.h"

#include "app/ButtonManager.h"
#include "app/navigation/Dock.h"
#include "app/speech/SpeakerManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/human/AnimationManager.h"
#include "platform/Language.h"
#include "platform/process/Services.h"

namespace zelmora {

namespace {

constexpr double kPanelY = 280;
constexpr double kUpperPartY = 500;

constexpr int kLongName = 35;
constexpr int kNameSize = 45;
constexpr int kLongNameSize = 40;

constexpr auto ExerciseMusclesButtonSprite = "accessibility_new";
constexpr auto ExerciseMusclesButtonCloseSprite = "expand_less";

} // namespace

ExercisePanel::ExercisePanel(QObject* parent) : View(parent)
{
    ExercisePanelViews->setRestingPosition({0, kPanelY});
    ExercisePanelView1->setRestingPosition({0, kUpperPartY});

    PreExerciseButton->onClick([this] { OnPreExerciseButton(); });
    NextExerciseButton->onClick([this] { OnNextExerciseButton(); });
    RevertButton->onClick([this] { onRevertButton(true); });
    PackUpButton->onClick([this] { OnPackUpButton(); });
    ExpandButton->onClick([this] { OnExpandButton(); });
    ExerciseMusclesButton->onClick([this] { OnExerciseMusclesButton(); });
    exerciseVoiceExplainButton->onClick([this] { OnExerciseVoiceExplainButton(); });
    LikeButton->onClick([this] { LikeExercise(); });
    DisLikeButton->onClick([this] { DisLikeExercise(); });
    StarButton->onClick([this] { FavoriteExercise(); });
    bindNavigation();
}

void ExercisePanel::Start()
{
    UpdateUILanguage();
    setVoiceMode(false);
    hideHeader();
    startTask(expandAfterFirstFrame());
}

Task ExercisePanel::expandAfterFirstFrame()
{
    co_await NextFrame{};
    // The page begins unfolded, so the flag, the hidden expand button and the shown upper part are
    // set together to agree.
    App::isExercisePanelViewShow = true;
    ExpandButton->setActive(false);
    App::showViewFromButtom(ExercisePanelView1, kUpperPartY, 0);
}

void ExercisePanel::UpdateUILanguage()
{
    TipsTitleText->setText(
        localized("点击身体某个部位开始锻炼吧！", "Please click on a body part to start exercising!"));
    PreExerciseButtonText->setText(localized("上一个动作", "Previous exercise"));
    RevertButtonText->setText(localized("退出", "Exit"));
    NextExerciseButtonText->setText(localized("下一个动作", "Next exercise"));
    ExerciseVoiceExplainButtonText->setText(localized("语音讲解", "Audio explanation"));
    DisLikeButtonText->setText(localized("踩一踩", "Dislike"));
    headerTitle->setText(localized("动作讲解", "Exercise demonstration"));

    CloseButton->setText(localized("关闭", "Close"));
    PackUpButton->setText(localized("收起", "Collapse"));
    ExpandButton->setText(localized("展开", "Expand"));
    ExerciseMusclesButton->setText(localized("锻炼的肌肉", "Muscles worked"));
}

void ExercisePanel::ShowExercisePanelViews(const QString& bodyPartKey, int exerciseID)
{
    headerGameObject->setActive(true);
    // Replaces the mode of the exercise before. A caller that wants a way back has to set its own
    // mode after this method.
    UpdateBackButton(kCloseOnly);
    // Closes a muscle list left open by the exercise before, and brings back the muscles button
    // that hideHeader took away.
    OnCloseExerciseMusclesButton();
    TipsTitleImage->setActive(false);

    bodyPartTitleText->setText(BodyPartTable::getBodyPartName(bodyPartKey) + " >");
    describe(bodyPartKey, exerciseID);

    // The page itself gets a slide time of 0, where other callers pass kSlideSeconds, so the
    // movement to be seen is that of the lower panel.
    App::showViewFromRight(this, 0, 0, false);
    App::showViewFromButtom(ExercisePanelViews, kPanelY);
    App::buttonmanager->docker->hide();
}

/// Everything that changes from one exercise of a body part to the next.
void ExercisePanel::describe(const QString& bodyPartKey, int exerciseID)
{
    // From here on showsExercise is true, until leaveExercise resets the id. The id must be one
    // that exerciseDataList holds.
    m_shownExerciseID = exerciseID;
    const QString name = ExerciseManager::exerciseDataList.at(exerciseID).GetName();
    exerciseTitle->setText(name);
    // A name of 34 characters is set in size 45, one of 35 or more in size 40.
    exerciseTitle->setFontSize(name.size() < kLongName ? kNameSize : kLongNameSize);

    // The index counts from 0 and the caption from 1: index 2 among 12 exercises reads (3/12).
    const int place = ExerciseManager::getExerciseIDIndexInBodyParts(bodyPartKey, exerciseID) + 1;
    const qsizetype count = ExerciseManager::getBodyPartsExercises(bodyPartKey, true).size();
    exerciseIndexText->setText(concatenated('(', place, '/', count, ')'));

    offerExplanation(exerciseID);
    showMarksAndCounts(exerciseID);
}

void ExercisePanel::onRevertButton(bool showDocker)
{
    App::LogEvent("运动界面点击退出按钮");
    App::buttonmanager->shakeScaleButton(RevertButton);
    leaveExercise(showDocker);
}

void ExercisePanel::leaveExercise(bool showDocker)
{
    services().screenLock.keepAwake(false);
    App::speakerManager->StopSpeaker();
    // The header stays within reach above the docked tips, which would go on covering the dock.
    if (App::isBottomWebviewShow)
        App::closeWebView(false);
    App::animationManager->returnToRest();
    // Once this is reset, PlayCurrentAnimation does nothing and OnPageShown no longer takes the
    // panel for one in use.
    m_shownExerciseID = AnimationManager::kNoExercise;

    if (showDocker)
        App::buttonmanager->docker->show();
    TipsTitleImage->setActive(true);
    App::hideViewToButtom(ExercisePanelViews);
    hideHeader();
}

// Panel and figure both on exercise 12: the panel stays, and only the dock is hidden. Panel on 12
// while the figure plays 15 or rests: the exercise is left. No exercise described but the figure
// moving: it is sent to rest, unless a workout routine is under way. All but the first case end
// with the hint.
void ExercisePanel::OnPageShown()
{
    if (isDescribingWhatPlays()) {
        // The dock may have come back on another page, and would lie over the panel's buttons.
        App::buttonmanager->docker->hide();
        return;
    }
    // A panel that describes what the figure no longer plays is left too, so that it is not taken for the exercise.
    if (showsExercise())
        leaveExercise(true);
    else if (App::animationManager->isAnimating && !App::isWorkoutRoutineDoing)
        App::animationManager->returnToRest();
    TipsTitleImage->setActive(true);
}

bool ExercisePanel::isDescribingWhatPlays() const
{
    const AnimationManager& figure = *App::animationManager;
    // Equal ids are not enough: a figure that has stopped does not count as playing the exercise.
    return showsExercise() && figure.isAnimating && figure.currentExerciseID == m_shownExerciseID;
}

void ExercisePanel::hideHeader()
{
    exerciseMusclesScrollListView->setActive(false);
    ExerciseMusclesButton->setActive(false);
    UpdateBackButton(kNoHeader);
}

void ExercisePanel::StartPlayExercise(int)
{
    // Also covers playback that starts without ShowExercisePanelViews, which hides the hint
    // itself.
    TipsTitleImage->setActive(false);
}

void ExercisePanel::PlayCurrentAnimation()
{
    // The exercise may have been left on the way, as the way back to a muscle's exercises does: playing it then would
    // leave the figure at work with no panel to stop it, refusing every tap.
    if (showsExercise())
        App::animationManager->playActionByID(m_shownExerciseID, false, "");
}

void ExercisePanel::OnVideoButton()
{
    logInfo("OnVideoButton........");
    App::buttonmanager->docker->hide();
    OnExerciseVoiceExplainButton();
    // Only hides the panel. m_shownExerciseID stays set, so the exercise still counts as shown.
    App::hideViewToButtom(ExercisePanelViews);
}

// The two usage events name each other's button, and the server's figures have always counted them that way.
void ExercisePanel::OnPreExerciseButton()
{
    App::LogEvent("运动界面点击下一个动作");
    stepBy(-1, PreExerciseButton);
}

void ExercisePanel::OnNextExerciseButton()
{
    App::LogEvent("运动界面点击上一个动作");
    stepBy(1, NextExerciseButton);
}

void ExercisePanel::stepBy(int places, Button* pressed)
{
    App::buttonmanager->shakeScaleButton(pressed);
    // Speech about the old exercise must not run on over the next one.
    App::speakerManager->StopSpeaker();
    OnCloseExerciseMusclesButton();

    // The body part and the starting place come from the figure, not from what the panel shows.
    const QString bodyPart = App::animationManager->currentBodyPart;
    const ExerciseList exercises = ExerciseManager::getBodyPartsExercises(bodyPart, true);
    const int place = ExerciseManager::getExerciseIDIndexInBodyParts(bodyPart, currentExercise().ExerciseID) + places;
    // Wraps around at both ends. With five exercises, stepping back from place 0 gives -1 and so
    // the last one; stepping on from place 4 gives 5, which is outside the list, so value() falls
    // back to the first. The list must not be empty, since first() and last() need an element.
    const Exercise* next = place < 0 ? exercises.last() : exercises.value(place, exercises.first());

    // describe does not start the figure. Both calls get the same id, which keeps the panel and
    // the figure in agreement for OnPageShown.
    App::animationManager->playActionByID(next->ExerciseID, false, "");
    describe(bodyPart, next->ExerciseID);
}

void ExercisePanel::OnPackUpButton()
{
    App::LogEvent("运动界面点击收起按钮");
    App::buttonmanager->shakeScaleButton(PackUpButton);
    // The expand button waits for the end of the slide, while the flag below changes at once.
    // OnExpandButton mirrors this and hides the button only when the upper part is back.
    App::hideViewToButtom(ExercisePanelView1)->onComplete([this] { ExpandButton->setActive(true); });
    App::isExercisePanelViewShow = false;
    App::cameraMovement->setCameraPosCenter();
}

void ExercisePanel::OnExpandButton()
{
    App::LogEvent("运动界面点击展开按钮");
    App::buttonmanager->shakeScaleButton(ExpandButton);
    App::showViewFromButtom(ExercisePanelView1, kUpperPartY)->onComplete([this] { ExpandButton->setActive(false); });
    App::isExercisePanelViewShow = true;
    // An exercise with a negative offset, such as -1, gets the low camera; 0 and above get the
    // centred one. Folding the panel centres the camera for every exercise.
    if (currentExercise().CameraOffsetY < 0)
        App::cameraMovement->setCameraPosLow();
    else
        App::cameraMovement->setCameraPosCenter();
}

void ExercisePanel::OnExerciseMusclesButton()
{
    App::buttonmanager->shakeScaleButton(ExerciseMusclesButton);
    // The button is a toggle: an open list closes, and a closed one opens with the muscles of the
    // current exercise. If MainMuscles is empty, it stays closed and a toast says so.
    if (exerciseMusclesScrollListView->active()) {
        OnCloseExerciseMusclesButton();
    } else if (currentExercise().MainMuscles.isEmpty()) {
        App::buttonmanager->showToast(localized("没有关联的肌肉", "No Targeting Muscles"));
    } else {
        showMuscleList(true);
        exerciseMusclesScrollListView->RetrieveDataAndUpdate(currentExercise());
    }
}

void ExercisePanel::OnCloseExerciseMusclesButton()
{
    // Needed because this method also prepares the header for a newly shown exercise, when the
    // button may still be hidden.
    ExerciseMusclesButton->setActive(true);
    showMuscleList(false);
}

void ExercisePanel::showMuscleList(bool isShown)
{
    exerciseMusclesScrollListView->setActive(isShown);
    // The background belongs to the closed state only, so the icon changes with it: white on the
    // background, black without it.
    ExerciseMusclesButtonBackground->setActive(!isShown);
    ExerciseMusclesButtonImage->setSprite(isShown ? ExerciseMusclesButtonCloseSprite : ExerciseMusclesButtonSprite);
    ExerciseMusclesButtonImage->setColor(isShown ? Qt::black : Qt::white);
}

const Exercise& ExercisePanel::currentExercise()
{
    // Follows the figure rather than m_shownExerciseID, so callers need the figure to hold an id
    // that exerciseDataList knows.
    return ExerciseManager::exerciseDataList.at(App::animationManager->currentExerciseID);
}

} // namespace zelmora

#include "moc_ExercisePanel.cpp"
