/*
 * Declares the rating form: five hearts and three answers, whose chosen numbers are kept until the
 * form closes. open supplies the routine, the button handlers record the choices, and a completed
 * submission or a cancel ends in close, which resets them.
 */
#pragma once

#include "platform/ui/SheetView.h"
#include "platform/ui/controls/ChoiceButton.h"
#include "platform/ui/controls/InputField.h"

#include <array>
#include <memory>

namespace zelmora {

class WorkoutRoutineModel;

/// The form on which the user rates a routine after a workout.
class RoutineReview : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RoutineReview(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Label, starTitle)
    CONTROL(ChoiceButton, starButton1)
    CONTROL(ChoiceButton, starButton2)
    CONTROL(ChoiceButton, starButton3)
    CONTROL(ChoiceButton, starButton4)
    CONTROL(ChoiceButton, starButton5)
    CONTROL(Label, shareTitle)
    CONTROL(ChoiceButton, shareButton1)
    CONTROL(ChoiceButton, shareButton2)
    CONTROL(ChoiceButton, shareButton3)
    CONTROL(Label, shareButtonText01)
    CONTROL(Label, shareButtonText02)
    CONTROL(Label, shareButtonText03)
    CONTROL(InputField, reviewInputField)
    CONTROL(Button, OKButton)
    CONTROL(Label, OKButtonText)
    CONTROL(Button, CancelButton)
    CONTROL(Label, CancelButtonText)

    /// Slides in with an empty text.
    void open(std::shared_ptr<const WorkoutRoutineModel> routine);

private:
    // Lies below 1, the first button number, so that no button matches it.
    static constexpr int kNone = -1;

    void Start() override { UpdateUILanguage(); }
    void UpdateUILanguage();
    /// Both count from 1.
    void OnStarButton(int index);
    void OnShareButton(int index);
    void OnOKButton();
    void OnCancelButton() { close(); }
    void ResetStarAndShare();
    // Reads star and share as they stand, so it has to run before close.
    void submit() const;
    void close();

    // The order gives each button its number. The arrays must stay below the controls, as members
    // are initialised in order of declaration.
    const std::array<ChoiceButton*, 5> starButtons{starButton1, starButton2, starButton3, starButton4, starButton5};
    const std::array<ChoiceButton*, 3> shareButtons{shareButton1, shareButton2, shareButton3};
    int star = kNone;
    int share = kNone;
    // Shared, so that the routine stays alive for as long as the form may still send its ID.
    std::shared_ptr<const WorkoutRoutineModel> routineModel;
};

} // namespace zelmora
