import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property Toast view
    // It fades out over this much of its slide, so that it never crosses the page below its place.
    readonly property real fadeDistance: 300

    opacity: Math.max(0, Math.min(1, 1 - view.offset.y / fadeDistance))

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        // It stops at its place instead of overshooting it as it comes up, which would cover the header for a moment.
        y: Theme.headerHeight + Theme.gap - Math.min(0, root.view.offset.y)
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
