import QtQuick
import Zelmora

// An exercise's icon on its tinted square.
Rectangle {
    id: thumbnail

    property Picture picture
    property int size: 180

    width: size
    height: size
    radius: Theme.corner - 8
    color: Theme.page

    PictureView { anchors { fill: parent; margins: 4 } control: thumbnail.picture }
}
