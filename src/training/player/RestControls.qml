import QtQuick
import Zelmora

// The player's panel while a rest counts down.
GroupItem {
    id: panel

    required property WorkoutPlansView view

    control: view.restingViewsGameObject

    TapArea {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: words.width + 2 * Theme.gap
        height: Theme.touch
        control: panel.view.restingTimeTitleText

        Row {
            id: words
            anchors.centerIn: parent

            CaptionText { label: caption.control; size: Theme.titleSize; weight: Font.DemiBold }
            IconGlyph { anchors.verticalCenter: parent.verticalCenter; glyph: "edit"; ink: Theme.faint; size: 44 }
        }
    }
    ClockText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        scale: Math.min(1, (panel.width - 2 * Theme.margin) / width)
        control: panel.view.restingTimer
        ink: Theme.accent
        size: 280
        weight: Font.Bold
    }
    Row {
        id: buttons

        readonly property real buttonWidth: (panel.width - 2 * x - spacing) / 2

        x: Theme.margin
        y: 530
        spacing: Theme.gap

        PrimaryButton {
            width: buttons.buttonWidth
            height: 140
            control: panel.view.addTimeButton
            fill: Theme.field
            ink: Theme.ink
            size: 48
        }
        PrimaryButton {
            width: buttons.buttonWidth
            height: 140
            control: panel.view.skipButton
            label: panel.view.skipButtonText
            size: 48
        }
    }
    LabelText {
        x: Theme.margin
        y: 708
        width: parent.width - 2 * x
        height: 52
        control: panel.view.afterRestText
        ink: Theme.slate
        size: 36
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
        horizontalAlignment: Text.AlignHCenter
    }
}
