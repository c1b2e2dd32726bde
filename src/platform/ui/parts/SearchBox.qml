import QtQuick
import Zelmora

// An input field with a magnifier and a button that clears it.
Item {
    id: search

    property InputField field
    property Button clear

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    implicitHeight: Theme.touch

    TextBox {
        anchors.fill: parent
        control: search.field
        radius: height / 2
        size: 36
        leftPadding: 108
        rightPadding: Theme.touch
    }
    IconGlyph { x: 36; anchors.verticalCenter: parent.verticalCenter; glyph: "search"; ink: Theme.detail; size: 52 }
    IconButton {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        control: search.clear
        caption: Words.localized("清除", "Clear")
        glyph: "cancel"
        ink: Theme.faint
        size: 48
    }
}
