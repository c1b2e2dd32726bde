import QtQuick
import Zelmora

// The short line under the chosen tab.
GroupItem {
    property alias ink: line.color

    y: Theme.touch - 22
    width: 64
    height: 8

    Rectangle { id: line; anchors.fill: parent; radius: height / 2 }
}
