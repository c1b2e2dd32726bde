import QtQuick
import Zelmora

// A number with its unit, large enough to read from the floor; a tap edits it. Words have no unit and are set smaller.
TapArea {
    id: button

    required property Label number
    required property Label unit

    label: number
    width: digits.width + 12 + Math.max(pencil.width, unitText.visible ? unitText.width : 0)
    height: 230

    LabelText {
        id: digits
        anchors.verticalCenter: parent.verticalCenter
        control: button.number
        size: button.unit.active ? 190 : 92
        weight: Font.Bold
    }
    LabelText {
        id: unitText
        anchors { left: digits.right; leftMargin: 12; baseline: digits.baseline }
        control: button.unit
        ink: Theme.detail
        size: 52
        weight: Font.Medium
    }
    IconGlyph {
        id: pencil
        anchors { left: unitText.left; top: parent.top; topMargin: 44 }
        glyph: "edit"
        ink: Theme.faint
        size: 44
    }
}
