/*
 * Gives the feedback that the screens share, by playing tweens on the frame loop. The functions
 * for particular messages only choose a localized text and pass it to showToast. The toast and the
 * spinner are single objects in GameObjectManager, so all callers work on the same ones. The
 * spinner is hidden by a tween step, by hideloadingSpinner or by the task that enforces its time
 * limit.
 */
#include "app/ButtonManager.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/dialogs/LoadingSpinner.h"
#include "app/dialogs/Toast.h"
#include "app/home/MainPanel.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/process/Services.h"

#include <cerrno>
#include <cmath>
#include <numbers>

namespace zelmora {

namespace {

constexpr double kToastSlideSeconds = 0.3;
constexpr double kToastStaySeconds = 2;

constexpr double kShakeSeconds = 0.3;
constexpr double kShakeStrength = 0.2;
// One swing is half a sine wave, to one side and back, so 0.3 seconds hold three. A whole number
// of swings ends the shake at the rest scale.
constexpr double kShakeSwingsPerSecond = 10;

constexpr double kSpinnerAutoHideSeconds = 3;
constexpr double kSpinnerLongestSeconds = 10;

// An empty link means there is nothing to open, and the press does nothing.
void openOutsideLink(const QString& link)
{
    if (!link.isEmpty())
        App::showWebViewWithUrl(link, true, false, false);
}

} // namespace

void ButtonManager::showToast(const QString& text)
{
    Toast* toast = App::gameObjectManager->toast;
    toast->toastText->setText(text);

    // Both steps keep the toast's present x, so it moves only vertically.
    const double x = toast->anchoredPosition().x();
    Tween::Step up = toast->moveTo({x, Toast::kShownY}, kToastSlideSeconds);
    Tween::Step down = toast->moveTo({x, Toast::kHiddenY}, kToastSlideSeconds);
    // OutBack runs a little past the target and settles back.
    up.ease = down.ease = QEasingCurve::OutBack;
    down.delay = kToastStaySeconds;
    frameLoop().play(toast, {up, down});
}

void ButtonManager::showSaveFailedToast()
{
    // Nothing can be saved while the records cannot be read, and they are read again by themselves.
    if (App::mainPanel->trainingRecordsAreUnreadable())
        showToast(localized("训练记录暂时无法读取，请稍后再试", "Your records cannot be read now. Try again soon."));
    else
        showToast(localized("保存失败，请稍后重试!", "Save failed, please try again later!"));
}

void ButtonManager::showSetsNotKeptToast(int systemError)
{
    // ENOSPC and EDQUOT mean a full disk or a used-up quota, which the user can cure by making
    // room. The next three mean a read-only file system or a missing permission, where freeing
    // space would not help.
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        showToast(localized("存储空间已满，腾出空间前本次训练的组无法保存",
                            "The storage is full. Your sets cannot be kept until there is room."));
        return;
    case EROFS:
    case EACCES:
    case EPERM:
        showToast(localized("数据文件夹无法写入，本次训练的组暂时无法保存",
                            "The data folder cannot be written to. Your sets cannot be kept for now."));
        return;
    default:
        showToast(localized("本次训练的组暂时无法保存", "Your sets cannot be kept for now."));
        return;
    }
}

void ButtonManager::showWorkoutKeptToast()
{
    showToast(localized("训练暂未存入记录，已为你保留，稍后会自动保存",
                        "The workout could not be saved yet. It is kept and will be saved later."));
}

void ButtonManager::showWorkoutHeldToast()
{
    showToast(localized("存储空间已满，本次训练暂存在App中，腾出空间后会自动保存",
                        "The storage is full. The workout stays in the app and will be saved once there is room."));
}

// The English verbs follow each number separately: 1 stored and 2 unreadable gives "1 of the kept
// workouts has" and "2 could not be read and are". Chinese needs one text for all cases. Each arg
// call fills the lowest marker left, so stored has to come before unreadable.
void ButtonManager::showKeptWorkoutStoredToast(int stored, qsizetype unreadable)
{
    if (unreadable > 0) {
        // Not "the kept workout", which the user would take for the one that could not be read.
        showToast(localized("之前保留的训练中，%1次已存入记录，%2次无法读取，仍保留在数据文件夹中",
                            stored == 1
                                ? (unreadable == 1 ? "%1 of the kept workouts has now been saved; %2 could not be "
                                                     "read and is still kept in the data folder."
                                                   : "%1 of the kept workouts has now been saved; %2 could not be "
                                                     "read and are still kept in the data folder.")
                                : (unreadable == 1 ? "%1 of the kept workouts have now been saved; %2 could not "
                                                     "be read and is still kept in the data folder."
                                                   : "%1 of the kept workouts have now been saved; %2 could not "
                                                     "be read and are still kept in the data folder."))
                      .arg(stored)
                      .arg(unreadable));
        return;
    }
    // The default arguments, one stored and none unreadable, pass both checks and reach the text
    // without a number.
    if (stored > 1) {
        showToast(localized("之前保留的%1次训练已存入记录", "The %1 kept workouts have now been saved.").arg(stored));
        return;
    }
    showToast(localized("之前保留的训练已存入记录", "The kept workout has now been saved."));
}

void ButtonManager::showSubmittedToast()
{
    showToast(localized("提交成功！", "Submit success!"));
}

void ButtonManager::showSubmitFailedToast()
{
    showToast(localized("提交失败，请稍后重试!", "Submit failed, please try again later!"));
}

void ButtonManager::shakeScaleButton(Control* control)
{
    // Must come before the scale is read below. With an earlier shake still running, its momentary
    // scale would be taken as the rest scale, and the control would stay at that size.
    frameLoop().skipTweensOf(control);
    const auto swing = [control, rest = control->scale()](double progress) {
        // Halfway through, this is 0.5 * 0.3 * 10 = 1.5 swings; the sine of 1.5 pi is -1, so the
        // scale is 0.2 below rest.
        const double swings = progress * kShakeSeconds * kShakeSwingsPerSecond;
        // The last step sets the rest scale itself, because the computed sine of 3 pi is only
        // close to zero and the remainder could add up over many presses.
        control->setScale(progress < 1 ? rest + kShakeStrength * std::sin(swings * std::numbers::pi) : rest);
    };
    frameLoop().play(control, {{.duration = kShakeSeconds, .ease = QEasingCurve::Linear, .apply = swing}});
}

void ButtonManager::showloadingSpinner(bool autoHide)
{
    LoadingSpinner* spinner = App::gameObjectManager->loadingSpinner;
    spinner->setActive(true);

    // A move that takes 0 seconds is a jump, so the spinner appears at once.
    std::deque steps{spinner->moveTo(LoadingSpinner::kShownAt, 0)};
    if (autoHide)
        steps.emplace_back(spinner->moveTo(LoadingSpinner::kHiddenAt, 0)).delay = kSpinnerAutoHideSeconds;
    frameLoop().play(spinner, std::move(steps));
    // Started with or without auto-hide, so the spinner also goes away when a caller never hides
    // it.
    startTask(StopSpinner());
}

void ButtonManager::hideloadingSpinner()
{
    LoadingSpinner* spinner = App::gameObjectManager->loadingSpinner;
    frameLoop().play(spinner, {spinner->moveTo(LoadingSpinner::kHiddenAt, 0)});
}

Task ButtonManager::StopSpinner()
{
    // Suspends this coroutine alone; the app goes on running meanwhile.
    co_await Seconds{kSpinnerLongestSeconds};
    hideloadingSpinner();
}

void ButtonManager::onExerciseVideoButton()
{
    openOutsideLink(ExerciseManager::getExerciseVideo(ExerciseManager::kPlaying));
}

void ButtonManager::onExerciseBlogButton()
{
    openOutsideLink(ExerciseManager::getExerciseBlog(ExerciseManager::kPlaying));
}

void ButtonManager::onBackDetected()
{
    const Keyboard& keyboard = services().keyboard;
    if (keyboard.wentUp(Qt::Key_Escape) || keyboard.wentUp(Qt::Key_Return))
        logInfo("onBackDetected........");
}

} // namespace zelmora
