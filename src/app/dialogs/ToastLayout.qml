import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property Toast view
    // Over this much of its way down it is gone, so that it never lingers over the page as it slides.
    readonly property real fadeDistance: 300

    opacity: Math.max(0, Math.min(1, 1 - view.offset.y / fadeDistance))

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.headerHeight + Theme.gap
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
