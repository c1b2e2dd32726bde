/*
 * Reacts to the app losing and regaining focus, being paused and quitting, and also holds the
 * review request and the local notifications. followLifecycle connects the platform's signals to
 * the handlers; the focus handlers run only once start-up is done, while pausing and quitting log
 * their event even before that. PauseStartTime links the two focus handlers: losing focus sets it,
 * and regaining focus takes it and passes the time in between to the workout player.
 */
#include "app/FitnessApplication.h"

#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/speech/SpeakerManager.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "platform/process/Services.h"
#include "training/player/WorkoutPlansView.h"

#include <algorithm>
#include <utility>

namespace zelmora {

namespace {

constexpr int kNotificationIdLength = 10;
constexpr int kStartsThatAskForReview[] = {3, 6, 10};
/// Far past the last start that asks; the count stops there rather than overflowing.
constexpr int kMostCountedStarts = 1'000'000'000;
constexpr std::chrono::milliseconds kPatienceAtQuit(500);

// Needs workoutPlansView to be wired, so the callers here run only after isStartUpDone() holds.
WorkoutPlansView& player()
{
    return *App::gameObjectManager->workoutPlansView;
}

} // namespace

void FitnessApplication::followLifecycle()
{
    const Lifecycle* lifecycle = &services().lifecycle;
    connect(lifecycle, &Lifecycle::focusChanged, this, [this](bool hasFocus) {
        if (isStartUpDone())
            guarded([&] { hasFocus ? onFocusRegained() : onFocusLost(); });
    });
    connect(lifecycle, &Lifecycle::pauseChanged, this, [](bool isPaused) {
        if (isPaused)
            guarded(onPause);
        else if (isStartUpDone())
            guarded([] { mainPanel->readUnreadableTrainingRecords(); });
    });
    // The drain comes last because onQuit still reports an event through LogEvent.
    connect(lifecycle, &Lifecycle::quitting, this, [] {
        guarded(onQuit);
        services().http.drain(kPatienceAtQuit);
    });
}

void FitnessApplication::onFocusLost()
{
    if (platform != Platform::OSXEditor)
        speakerManager->StopSpeaker();
    PauseStartTime = Clock::now();
    // The rest goes on while the user is away, so the time left becomes the notification's delay:
    // with 40 seconds left, it is due in 40 seconds.
    if (const auto restLeft = player().restLeft()) {
        SendNotification(localized("休息结束了！", "The resting is over！"),
                         localized("快进行下一组动作吧。", "Now let's start the next exercise."), *restLeft);
    }
    player().SaveRoutineStatusData();
}

// Undoes what onFocusLost set up. Taking PauseStartTime with exchange leaves it empty, so a second
// call without a loss of focus in between adds no time. If the clock was set back while the user
// was away, the difference is negative and counts as 0.
void FitnessApplication::onFocusRegained()
{
    if (speakerManager->speakerStopped)
        speakerManager->StopSpeaker();
    services().notifications.cancelScheduled();
    services().notifications.removeDelivered();

    // By the date rather than the monotonic clock, which stops while the machine sleeps.
    if (const auto lostAt = std::exchange(PauseStartTime, std::nullopt))
        player().passTimeAway(std::max(0.0, lostAt->msecsTo(Clock::now()) / 1000.0));
}

void FitnessApplication::onPause()
{
    LogEvent("App进入后台运行");
    if (isStartUpDone())
        player().SaveWorkoutPlansOptions();
}

void FitnessApplication::onQuit()
{
    logInfo("FitnessApplication quits");
    LogEvent("退出App");
    // Before start-up is done there may be no player state or user to save, so only the event is
    // sent.
    if (!isStartUpDone())
        return;
    player().SaveWorkoutPlansOptions();
    saveSignedInUser();
}

void FitnessApplication::AskForReview()
{
    Preferences& preferences = services().preferences;
    // Counted by the app itself, so that a negative one is damage, and the count goes on from zero.
    const int earlierStarts = std::clamp(preferences.getInt("OpenAppCount"), 0, kMostCountedStarts);
    const int hasReviewed = preferences.getInt("hasReviewed");
    logInfo("..........FitnessApplication AskForReview, OpenAppCount: ", earlierStarts, ", hasReviewed: ", hasReviewed,
            "........");

    // With 2 stored, this is start 3 and the review is requested unless hasReviewed is set; with 3
    // stored it is start 4 and nothing is asked. The new count is stored either way.
    const int start = earlierStarts + 1;
    LogEvent(concatenated("第", start, "次启动App"));
    preferences.setInt("OpenAppCount", start);
    if (hasReviewed == 0 && std::ranges::count(kStartsThatAskForReview, start) > 0)
        services().storeReview.request();
}

void FitnessApplication::SendNotification(const QString& title, const QString& text, double delay)
{
    const Notification notification{
        .id = RandomString(kNotificationIdLength),
        .title = title,
        .body = text,
        .sound = "notification_sound",
        .delaySeconds = delay,
    };
    // The outcome is only logged, so a caller of SendNotification does not learn of a failure.
    services().notifications.schedule(notification, [](const std::optional<QString>& error) {
        if (error)
            logError("ScheduleLocalNotification, Request to schedule notification failed with error. Error: ", *error);
        else
            logInfo("ScheduleLocalNotification, Request to schedule notification finished successfully.");
    });
}

} // namespace zelmora
