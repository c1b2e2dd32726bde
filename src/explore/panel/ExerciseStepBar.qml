import QtQuick
import Zelmora

// The foot of the exercise panel: previous, exit and next.
Rectangle {
    id: bar

    required property ExercisePanel panel
    readonly property int exitWidth: 200
    readonly property real stepWidth: (width - 2 * Theme.margin - exitWidth - 2 * buttons.spacing) / 2

    width: Theme.canvasWidth
    color: Theme.card

    Blocker {}
    Row {
        id: buttons
        anchors.centerIn: parent
        spacing: 16

        PrimaryButton {
            width: bar.stepWidth
            height: Theme.touch
            control: bar.panel.PreExerciseButton
            label: bar.panel.PreExerciseButtonText
            fill: Theme.accentWash
            ink: Qt.darker(Theme.accent, 1.2)
            size: 36
        }
        PrimaryButton {
            width: bar.exitWidth
            height: Theme.touch
            control: bar.panel.RevertButton
            label: bar.panel.RevertButtonText
            fill: Theme.field
            ink: Theme.slate
            size: 36
        }
        PrimaryButton {
            width: bar.stepWidth
            height: Theme.touch
            control: bar.panel.NextExerciseButton
            label: bar.panel.NextExerciseButtonText
            size: 36
        }
    }
}
