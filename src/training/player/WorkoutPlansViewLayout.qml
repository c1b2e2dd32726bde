import QtQuick
import Zelmora

// The stage shows between the header and the panel, and takes the touches there.
ViewFrame {
    id: root

    required property WorkoutPlansView view

    GroupItem {
        width: parent.width
        height: Theme.headerHeight
        control: root.view.header

        Rectangle { anchors.fill: parent; color: Theme.card }
        Blocker {}
        IconButton {
            id: stop
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            control: root.view.stopButton
            caption: Words.localized("停止训练", "Stop")
            glyph: "close"
            ink: Theme.ink
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * (stop.x + stop.width)

            LabelText {
                width: parent.width
                height: 66
                control: root.view.workoutPlanTitle
                size: 42
                weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 24
            }
            ClockText {
                anchors.horizontalCenter: parent.horizontalCenter
                control: root.view.totalTimeTextTimer
                ink: Theme.detail
            }
        }
        IconButton {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            control: root.view.exerciseVoiceExplainButton
            picture: root.view.exerciseVoiceExplainButtonImage
            caption: Words.localized("语音指导", "Voice guide")
        }
    }

    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.view.panelHeight

        Card { anchors { fill: parent; bottomMargin: -radius } radius: 44 }
        Blocker {}
        SetControls { anchors.fill: parent; view: root.view }
        RestControls { anchors.fill: parent; view: root.view }
        IconButton {
            anchors { top: parent.top; topMargin: 32; right: parent.right; rightMargin: 20 }
            control: root.view.workoutPlanExerciseListButton
            caption: Words.localized("动作列表", "Exercise list")
            glyph: "format_list_bulleted"
        }
    }
}
