import QtQuick
import Zelmora

// The root of a view's layout, or of a part that slides by itself. Lay it out where it rests; it follows its view.
Item {
    id: frame

    property View control

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: control !== null && control.inSight
    transform: Translate {
        x: frame.control ? frame.control.offset.x : 0
        y: frame.control ? frame.control.offset.y : 0
    }

    Binding { target: frame.control; property: "size"; value: Qt.size(frame.width, frame.height) }
}
