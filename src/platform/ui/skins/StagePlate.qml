pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// A white plate with a soft shadow, under what lies over the stage, so that it reads over any scene: one as dark as
// the ink, or one as bright as the accent. Round unless it is given a radius.
Item {
    id: plate

    property real radius: Math.min(width, height) / 2

    // Rings that widen as they fade make the shadow's edge soft.
    Repeater {
        model: [12, 8, 4]

        Rectangle {
            required property int modelData

            anchors { centerIn: parent; verticalCenterOffset: 3 }
            width: plate.width + modelData
            height: plate.height + modelData
            radius: plate.radius + modelData / 2
            color: Theme.stageDiscShadow
        }
    }
    Rectangle { anchors.fill: parent; radius: plate.radius; color: Theme.stageDisc }
}
