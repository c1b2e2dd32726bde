#pragma once

#include "platform/loop/Component.h"

namespace zelmora {

class Control;
class Dock;

/// The feedback that every screen shares: the toast, the shake of a pressed button and the loading spinner.
class ButtonManager : public Component {
public:
    using Component::Component;

    Dock* docker = nullptr;

    void showToast(const QString& text);
    /// Tells the user that what they changed could not be stored.
    void showSaveFailedToast();
    /// Tells the user that the sets of the running workout cannot be written, and why, as the system's error number
    /// of the failed write says.
    void showSetsNotKeptToast(int systemError);
    /// Tells the user that a workout the database did not take is kept, and later that it has been stored.
    void showWorkoutKeptToast();
    /// That the kept workouts were stored, and how many of them are still kept since they could not be read.
    void showKeptWorkoutStoredToast(int stored = 1, qsizetype unreadable = 0);
    /// Tells the user that a finished workout that neither the database nor the kept workouts took stays in memory
    /// until there is room.
    void showWorkoutHeldToast();
    /// Tells the user whether the server took what they sent.
    void showSubmittedToast();
    void showSubmitFailedToast();

    void shakeScaleButton(Control* control);

    /// The spinner hides after 10 seconds at the latest, and with `autoHide` after 3.
    void showloadingSpinner(bool autoHide);
    void hideloadingSpinner();

    /// Open the outside links of the exercise that the model performs.
    void onExerciseVideoButton();
    void onExerciseBlogButton();

    void onBackDetected();

private:
    Task StopSpinner();
};

} // namespace zelmora
