import QtQuick
import Zelmora

// A wide picture with a title and a line of detail on its calm left side. Children stand below the detail.
Item {
    id: face

    property Picture picture
    property Label title
    property Label detail
    default property alias extras: words.data

    Card { anchors { fill: parent; margins: 2 } color: Theme.slate }
    PictureView { anchors.fill: parent; control: face.picture; radius: Theme.corner; crop: true }
    Column {
        id: words
        x: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.54
        spacing: 14

        LabelText {
            width: parent.width
            control: face.title
            ink: "white"
            size: 48
            weight: Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
        LabelText {
            width: parent.width
            control: face.detail
            ink: Qt.alpha("white", 0.82)
            size: Theme.detailSize
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
    }
}
