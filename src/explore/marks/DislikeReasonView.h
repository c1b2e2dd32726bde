/*
 * Declares the form with four reasons to tick, a field for details and two buttons. Callers only
 * need open(); the buttons drive the rest through the private methods.
 */
#pragma once

#include "platform/ui/SheetView.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"

#include <array>

namespace zelmora {

/// The form that asks why the user dislikes the exercise on the model.
class DislikeReasonView : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit DislikeReasonView(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Toggle, Reason01Toggle)
    CONTROL(Label, Reason01Text)
    CONTROL(Toggle, Reason02Toggle)
    CONTROL(Label, Reason02Text)
    CONTROL(Toggle, Reason03Toggle)
    CONTROL(Label, Reason03Text)
    CONTROL(Toggle, Reason04Toggle)
    CONTROL(Label, Reason04Text)
    CONTROL(InputField, ReasonInputField)
    CONTROL(Button, OKButton)
    CONTROL(Label, OKButtonText)
    CONTROL(Button, CancelButton)
    CONTROL(Label, CancelButtonText)

    void open();

private:
    void Start() override { UpdateUILanguage(); }
    void UpdateUILanguage();
    void OnOKButton();
    void OnCancelButton();
    // Unticks every reason and empties the field, so the next opening starts blank.
    void ResetData();

    /// The numbers of the ticked reasons, from 1.
    QStringList tickedReasons() const;
    // The order matters: tickedReasons numbers the reasons by their position here, and those
    // numbers go to the server. A new reason belongs at the end, with the array size raised.
    std::array<Toggle*, 4> toggles() const { return {Reason01Toggle, Reason02Toggle, Reason03Toggle, Reason04Toggle}; }
};

} // namespace zelmora
