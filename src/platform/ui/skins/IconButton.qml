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
    property bool overStage: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    // Rings that widen as they fade make the shadow's edge soft.
    component ShadowRing: Rectangle {
        required property int spread

        anchors { centerIn: parent; verticalCenterOffset: 3 }
        width: Theme.stageDiscSize + spread
        height: width
        radius: width / 2
        color: Theme.stageDiscShadow
    }

    Item {
        anchors.centerIn: parent
        width: Theme.stageDiscSize
        height: width
        visible: button.overStage

        ShadowRing { spread: 12 }
        ShadowRing { spread: 8 }
        ShadowRing { spread: 4 }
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
