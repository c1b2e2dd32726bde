import QtQuick
import Zelmora

// The player's panel while a set is in progress.
GroupItem {
    id: panel

    required property WorkoutPlansView view

    component NeighbourButton: IconButton {
        width: 140
        height: width
        ink: Theme.ink
        size: 72

        Rectangle { z: -1; anchors.fill: parent; radius: width / 2; color: Theme.field }
    }

    control: view.doingViewsGameObject

    TapArea {
        id: title
        x: 140
        y: 20
        width: parent.width - 2 * x
        height: 144
        control: panel.view.actionTitle

        CaptionText {
            anchors.fill: parent
            label: title.control
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.rowSize
            horizontalAlignment: Text.AlignHCenter
        }
        // The title opens the exercise's tips, and so does this mark beside it.
        IconButton {
            anchors { right: parent.left; verticalCenter: parent.verticalCenter }
            control: panel.view.exerciseTipsButton
            caption: Words.localized("动作讲解", "Tips")
            glyph: "info_outline"
        }
    }
    LabelText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 172
        height: 68
        leftPadding: 32
        rightPadding: 32
        control: panel.view.actionSetIndexText
        weight: Font.Medium

        Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.accentWash }
    }

    GroupItem {
        y: 256
        width: parent.width
        height: 250
        control: panel.view.WeightRepsTextGameObject

        Row {
            anchors.centerIn: parent
            scale: Math.min(1, (panel.width - 2 * Theme.margin) / width)
            spacing: 36

            BigNumber { control: panel.view.WeightEditButton; number: panel.view.WeightText; unit: panel.view.WeightUnitText }
            LabelText {
                anchors.verticalCenter: parent.verticalCenter
                control: panel.view.actionRepWeightLabelXXX
                ink: Theme.faint
                size: 80
            }
            BigNumber { control: panel.view.RepsEditButton; number: panel.view.RepsText; unit: panel.view.RepsUnitText }
        }
    }

    PrimaryButton {
        id: done
        anchors.horizontalCenter: parent.horizontalCenter
        y: 530
        width: 640
        height: 140
        control: panel.view.doneButton
        glyph: "check"
        size: 48
    }
    NeighbourButton {
        anchors { left: parent.left; leftMargin: Theme.margin; top: done.top }
        control: panel.view.preActionButton
        caption: Words.localized("上一个动作", "Previous exercise")
        glyph: "skip_previous"
    }
    NeighbourButton {
        anchors { right: parent.right; rightMargin: Theme.margin; top: done.top }
        control: panel.view.nextActionButton
        caption: Words.localized("下一个动作", "Next exercise")
        glyph: "skip_next"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 708

        LabelText { id: next; height: 52; control: panel.view.nextActionText; ink: Theme.detail; size: 36 }
        LabelText {
            width: Math.min(implicitWidth, panel.width - 2 * Theme.margin - next.width)
            height: next.height
            control: panel.view.nextActionTitle
            ink: Theme.slate
            size: 36
        }
    }
}
