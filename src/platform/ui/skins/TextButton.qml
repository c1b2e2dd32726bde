import QtQuick
import Zelmora

// A button that is only its caption.
TapArea {
    id: button

    property color ink: Theme.accent
    property int size: Theme.rowSize
    property int weight: Font.Medium

    implicitWidth: Math.max(Theme.touch, text.implicitWidth + 2 * Theme.gap)
    implicitHeight: Theme.touch

    CaptionText {
        id: text
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        label: button.label
        ink: button.ink
        size: button.size
        weight: button.weight
    }
}
