import QtQuick
import Zelmora

// The skin of a ModelIcon: a square tile with the model turning on it.
Rectangle {
    id: tile

    required property ModelIcon control

    height: width
    radius: Theme.corner - 8
    color: control.color

    TurntableItem {
        anchors { fill: parent; margins: 12 }
        icon: tile.control
        pixelRatio: Theme.canvasScale * Screen.devicePixelRatio
    }
}
