import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property Toast view

    Rectangle {
        anchors.centerIn: parent
        width: message.width + 2 * 48
        height: message.height + 2 * 30
        radius: 48
        color: Qt.alpha(Theme.ink, 0.92)

        LabelText {
            id: message
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 840)
            control: root.view.toastText
            ink: "white"
            size: 36
            wrapMode: Text.Wrap
            maximumLineCount: 6
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
