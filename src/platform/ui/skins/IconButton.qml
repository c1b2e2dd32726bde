import QtQuick
import Zelmora

// A button that is only a glyph. Give it a `caption` for screen readers. Over the stage it stands on a white disc
// with a soft shadow, so that it reads over any scene.
TapArea {
    id: button

    property string glyph
    property Picture picture
    property color ink: Theme.slate
    property int size: Theme.iconSize
    property bool onStage: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Item {
        anchors.centerIn: parent
        width: Theme.stageDiscSize
        height: width
        visible: button.onStage

        // Rings that widen as they fade make the shadow's edge soft.
        Repeater {
            model: 3

            Rectangle {
                required property int index

                anchors { centerIn: parent; verticalCenterOffset: 3 }
                width: parent.width + 4 * (index + 1)
                height: width
                radius: width / 2
                color: Theme.stageDiscShadow
            }
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.stageDisc }
    }
    IconGlyph {
        anchors.centerIn: parent
        control: button.picture
        glyph: button.glyph
        ink: button.ink
        size: button.size
    }
}
