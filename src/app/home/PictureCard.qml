import QtQuick
import Zelmora

// A wide picture with a title and a line of detail on its calm left side. Children stand below the detail.
TapArea {
    id: card

    property Picture picture
    property Label detail
    default property alias extras: words.data

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    implicitHeight: 326

    Card { anchors { fill: parent; margins: 2 } color: Theme.slate }
    PictureView { anchors.fill: parent; control: card.picture; radius: Theme.corner; crop: true }
    Column {
        id: words
        x: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.58
        spacing: 14

        CaptionText {
            width: parent.width
            label: card.label
            ink: "white"
            size: 48
            weight: Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 3
        }
        LabelText {
            width: parent.width
            control: card.detail
            ink: Qt.alpha("white", 0.82)
            size: Theme.detailSize
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
    }
}
