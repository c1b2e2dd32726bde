import QtQuick
import Zelmora

// A white plate with a soft shadow, under what lies over the stage, so that it reads over any scene: one as dark as
// the ink, or one as bright as the accent. Round unless it is given a radius.
Item {
    id: plate

    property real radius: Math.min(width, height) / 2

    // Rings that widen as they fade make the shadow's edge soft.
    component ShadowRing: Rectangle {
        required property int spread

        anchors { centerIn: parent; verticalCenterOffset: 3 }
        width: plate.width + spread
        height: plate.height + spread
        radius: plate.radius + spread / 2
        color: Theme.stageDiscShadow
    }

    ShadowRing { spread: 12 }
    ShadowRing { spread: 8 }
    ShadowRing { spread: 4 }
    Rectangle { anchors.fill: parent; radius: plate.radius; color: Theme.stageDisc }
}
