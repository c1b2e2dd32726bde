#pragma once

#include "explore/human/AnimationManager.h"
#include "explore/muscles/ExerciseMusclesScrollListView.h"
#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// The exercise page: it lies over the 3D stage and describes the exercise that the figure performs.
class ExercisePanel : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    /// Where the header's button leads.
    enum BackMode {
        kNoHeader = -1,
        kCloseOnly,
        kBackToTwoColumns,
        kBackToBodyPartRoutine,
        kBackToMuscleExercises,
        kBackToEquipmentExercises,
        kBackToFavorites,
    };

    /// The glyphs of the voice button.
    static constexpr auto VoicePlaying = "volume_up";
    static constexpr auto VoiceNotPlaying = "volume_off";

    explicit ExercisePanel(QObject* parent);

    CONTROL(Group, headerGameObject)
    CONTROL(Label, headerTitle)
    CONTROL(Button, CloseButton)
    CONTROL(Button, BackToBodyPartAndExerciseListViewButton)
    CONTROL(Button, BackToBodyPartsWorkoutPlansViewButton)
    CONTROL(Button, BackToMuscleExerciseListInMusclePanelButton)
    CONTROL(Button, BackToGymEquipmentExercisesListViewButton)
    CONTROL(Button, BackToMyFavoriteButton)

    /// The invitation to tap a body part, while no exercise is shown.
    CONTROL(Group, TipsTitleImage)
    CONTROL(Label, TipsTitleText)

    CONTROL(Button, ExerciseMusclesButton)
    CONTROL(Group, ExerciseMusclesButtonBackground)
    CONTROL(Picture, ExerciseMusclesButtonImage)
    CONTROL(ExerciseMusclesScrollListView, exerciseMusclesScrollListView)

    /// The whole lower panel.
    CONTROL(View, ExercisePanelViews)
    CONTROL(Button, PreExerciseButton)
    CONTROL(Label, PreExerciseButtonText)
    CONTROL(Button, RevertButton)
    CONTROL(Label, RevertButtonText)
    CONTROL(Button, NextExerciseButton)
    CONTROL(Label, NextExerciseButtonText)
    CONTROL(Button, ExpandButton)

    /// Its upper part, which can be packed up.
    CONTROL(View, ExercisePanelView1)
    CONTROL(Button, PackUpButton)
    CONTROL(Button, exerciseTitle)
    CONTROL(Button, bodyPartTitleText)
    CONTROL(Button, exerciseIndexText)
    CONTROL(Button, exerciseVoiceExplainButton)
    CONTROL(Picture, ExerciseVoiceExplainButtonImage)
    CONTROL(Label, ExerciseVoiceExplainButtonText)
    CONTROL(Button, LikeButton)
    CONTROL(Picture, LikeButtonImage)
    CONTROL(Label, LikeButtonText)
    CONTROL(Button, DisLikeButton)
    CONTROL(Picture, DisLikeButtonImage)
    CONTROL(Label, DisLikeButtonText)
    CONTROL(Button, StarButton)
    CONTROL(Picture, StarButtonImage)
    CONTROL(Label, StarButtonText)

    /// What the body-part routine was opened from, which it sets before it shows an exercise.
    int Source = 0;

    /// Fills and shows the panel, with only its close button, for an exercise that the caller plays.
    void ShowExercisePanelViews(const QString& bodyPartKey, int exerciseID);
    /// The press of the exit button or the close button: leaves the exercise.
    void onRevertButton(bool showDocker);
    /// The figure goes back to rest and the panel slides away, without the press of a button.
    void leaveExercise(bool showDocker);
    /// Whether the panel describes an exercise, from its show until the exercise is left; it stays so while the user
    /// is on another page.
    bool showsExercise() const { return m_shownExerciseID != AnimationManager::kNoExercise; }
    /// Every way onto the page ends here, so that the page arrives at something the user can act on: the panel of the
    /// exercise that the figure plays, or else the hint over a figure at rest, which answers taps.
    void OnPageShown();
    /// Every playback calls it.
    void StartPlayExercise(int exerciseID);
    /// Plays the exercise that the panel describes once more; with none described the figure stays at rest.
    void PlayCurrentAnimation();
    /// Clears the screen for a recording of the exercise with its spoken explanation.
    void OnVideoButton();

    // PanelNavigation.cpp

    /// Takes a BackMode.
    void UpdateBackButton(int backType);

    // PanelVoice.cpp

    /// Ends the voice mode, in which every exercise shown is explained aloud.
    void StopExerciseVoiceExplain();

    // PanelMarks.cpp

    /// Recolours the three marks; call it after a sign-in.
    void UpdateLikeDisableFavoriteStatus();

private:
    void Start() override;
    Task expandAfterFirstFrame();
    void UpdateUILanguage();
    void describe(const QString& bodyPartKey, int exerciseID);
    void OnPreExerciseButton();
    void OnNextExerciseButton();
    void stepBy(int places, Button* pressed);
    void OnPackUpButton();
    void OnExpandButton();
    void OnExerciseMusclesButton();
    void OnCloseExerciseMusclesButton();
    void showMuscleList(bool isShown);
    void hideHeader();
    bool isDescribingWhatPlays() const;
    static const Exercise& currentExercise();

    // PanelNavigation.cpp
    void bindNavigation();
    void BackToBodyPartAndExerciseListView();
    void BackToBodyPartsWorkoutPlansView();
    void BackToMuscleExerciseListInMusclePanel();
    void BackToGymEquipmentExercisesListView();
    void BackToMyFavoriteView();
    void OnExerciseTipsButton();
    void OnExerciseIndexButton();
    void onBodyPartTitleButton();

    // PanelVoice.cpp
    void OnExerciseVoiceExplainButton();
    void SpeakExerciseExplain(int exerciseID);
    void offerExplanation(int exerciseID);
    bool isVoiceModeOn() const;
    void setVoiceMode(bool isOn);

    // PanelMarks.cpp
    void LikeExercise();
    void DisLikeExercise();
    void FavoriteExercise();
    void showMarksAndCounts(int exerciseID);
    void colorMarks(int exerciseID);
    void showChangedMark(Label* caption);

    int m_shownExerciseID = AnimationManager::kNoExercise;
};

} // namespace zelmora
