import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property SpeakerManager view

    component Caption: GroupItem {
        id: caption

        property Label label
        property int size: 34

        x: Theme.margin
        width: Theme.canvasWidth - 2 * Theme.margin
        height: words.height + 2 * Theme.gap

        Card { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.78) }
        LabelText {
            id: words
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            control: caption.label
            ink: "white"
            size: caption.size
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    GroupItem {
        anchors.fill: parent
        control: root.view.speakerPanel

        Caption {
            y: Theme.headerHeight
            control: root.view.speakerPanelContainerTop
            label: root.view.speakerTextViewTop
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            control: root.view.speakerPanelContainerCenterBig
            label: root.view.speakerTextViewCenterBig
            size: 72
        }
        Caption {
            anchors { bottom: parent.bottom; bottomMargin: Theme.dockHeight + Theme.margin }
            control: root.view.speakerPanelContainerBottom
            label: root.view.speakerTextViewBottom
        }
    }
}
