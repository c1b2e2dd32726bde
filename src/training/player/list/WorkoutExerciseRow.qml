import QtQuick
import Zelmora

// One exercise of the running workout, in the list or lifted out of it.
Item {
    id: row

    required property RoutineExerciseItemViewHolder cells
    property bool lifted: false
    readonly property bool tinted: !Qt.colorEqual(cells.backgroundImage.color, "white")

    component StepButton: IconButton {
        ink: Theme.ink
        size: 48

        Rectangle { z: -1; anchors.centerIn: parent; width: 84; height: width; radius: width / 2; color: Theme.page }
    }

    GroupItem {
        anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
        control: row.cells.scalableViews

        Rectangle {
            anchors { fill: parent; margins: -6; bottomMargin: -16 }
            visible: row.lifted
            radius: Theme.corner + 6
            color: "#22000000"
        }
        Card {
            anchors.fill: parent
            color: row.cells.backgroundImage.color
            border { width: row.tinted ? 0 : 2; color: Theme.line }
        }
        ExerciseThumbnail { id: icon; x: 16; y: 16; size: parent.height - 2 * y; picture: row.cells.exerciseImage }
        Column {
            anchors { left: icon.right; leftMargin: Theme.gap; right: reduce.left; verticalCenter: parent.verticalCenter }
            spacing: 6

            LabelText {
                width: parent.width
                height: Math.min(implicitHeight, 104)
                control: row.cells.titleText
                weight: Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
            Row {
                spacing: 12

                LabelText {
                    control: row.cells.setsText
                    ink: row.tinted ? Theme.ink : Theme.detail
                    size: Theme.detailSize
                }
                LabelText {
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    rightPadding: 12
                    control: row.cells.stretchTag
                    ink: "white"
                    size: 26

                    Rectangle { z: -1; anchors.fill: parent; radius: 8; color: Theme.success }
                }
            }
        }
        StepButton {
            id: reduce
            anchors { right: add.left; verticalCenter: parent.verticalCenter }
            control: row.cells.reduceSetsButton
            caption: Words.localized("减少一组", "One set fewer")
            glyph: "remove"
        }
        StepButton {
            id: add
            anchors { right: handle.left; verticalCenter: parent.verticalCenter }
            control: row.cells.addSetsButton
            caption: Words.localized("增加一组", "One set more")
            glyph: "add"
        }
        IconGlyph {
            id: handle
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            control: row.cells.dragButton
            glyph: "drag_indicator"
            ink: row.tinted ? "white" : Theme.faint
            size: 52
        }
    }
}
