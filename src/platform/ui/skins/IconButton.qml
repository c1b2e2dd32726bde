import QtQuick
import Zelmora

// A button that is only a glyph. Give it a `caption` for screen readers.
TapArea {
    id: button

    property string glyph
    property Picture picture
    property color ink: Theme.slate
    property int size: Theme.iconSize

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    IconGlyph {
        anchors.centerIn: parent
        control: button.picture
        glyph: button.glyph
        ink: button.ink
        size: button.size
    }
}
