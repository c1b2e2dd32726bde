import QtQuick
import Zelmora

// The app's rounded button: amber, unless `fill` and `ink` make it a quieter one.
TapArea {
    id: button

    property color fill: Theme.accent
    property color ink: "white"
    property string glyph
    property int size: Theme.rowSize

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    implicitHeight: Theme.buttonHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.control && button.control.hasColor && button.label !== button.control ? button.control.color
                                                                                            : button.fill
    }
    Row {
        anchors.centerIn: parent
        spacing: 12

        IconGlyph {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: button.glyph !== ""
            glyph: button.glyph
            ink: text.color
            size: button.size + 12
        }
        CaptionText {
            id: text
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - 2 * Theme.gap - (icon.visible ? icon.width : 0))
            label: button.label
            ink: button.ink
            size: button.size
            weight: Font.DemiBold
        }
    }
}
