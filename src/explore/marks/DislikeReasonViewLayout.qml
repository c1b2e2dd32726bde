import QtQuick
import Zelmora

BottomSheet {
    id: root

    required property DislikeReasonView view

    title: view.titleText

    Column {
        CheckToggle { width: root.innerWidth; toggle: root.view.Reason01Toggle; label: root.view.Reason01Text }
        CheckToggle { width: root.innerWidth; toggle: root.view.Reason02Toggle; label: root.view.Reason02Text }
        CheckToggle { width: root.innerWidth; toggle: root.view.Reason03Toggle; label: root.view.Reason03Text }
        CheckToggle { width: root.innerWidth; toggle: root.view.Reason04Toggle; label: root.view.Reason04Text }
    }
    TextBox { height: 220; control: root.view.ReasonInputField; multiline: true; size: 36 }
    Row {
        topPadding: 16
        spacing: Theme.gap

        PrimaryButton {
            width: submit.width
            control: root.view.CancelButton
            label: root.view.CancelButtonText
            fill: Theme.field
            ink: Theme.ink
        }
        PrimaryButton {
            id: submit
            width: (root.innerWidth - Theme.gap) / 2
            control: root.view.OKButton
            label: root.view.OKButtonText
        }
    }
}
