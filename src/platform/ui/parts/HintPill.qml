import QtQuick
import Zelmora

// An invitation to tap, floating at the top of a page that lies over the stage.
GroupItem {
    id: pill

    property Label hint

    anchors.horizontalCenter: parent.horizontalCenter
    y: 56
    width: row.width + 2 * Theme.padding
    height: 92

    Card { anchors.fill: parent; radius: height / 2; color: Qt.alpha(Theme.card, 0.9) }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12

        IconGlyph { anchors.verticalCenter: parent.verticalCenter; glyph: "touch_app"; ink: Theme.accent; size: 48 }
        LabelText { anchors.verticalCenter: parent.verticalCenter; control: pill.hint; size: 34 }
    }
}
