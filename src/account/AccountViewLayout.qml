import QtQuick
import Zelmora

Page {
    id: root

    required property AccountView view

    Column {
        x: Theme.margin
        spacing: Theme.gap

        LabelText {
            height: Theme.headerHeight - Theme.gap
            topPadding: Theme.gap
            control: root.view.appName
            size: 60
            weight: Font.Bold
        }
        Card {
            width: Theme.canvasWidth - 2 * Theme.margin
            height: avatar.height + 2 * Theme.padding

            PictureView {
                id: avatar
                x: Theme.padding
                y: Theme.padding
                width: 180
                height: width
                radius: width / 2
                crop: true
                control: root.view.headPhoto
            }
            TapArea {
                id: nickname
                anchors { fill: parent; leftMargin: avatar.width + 2 * Theme.padding; rightMargin: Theme.padding }
                control: root.view.userNickname

                CaptionText { anchors.fill: parent; label: nickname.label; size: 48; weight: Font.DemiBold }
            }
        }
        AccountMenu {
            page: root.view

            MenuRow { control: root.view.settingsButton; label: root.view.settingsButtonText; glyph: "settings" }
        }
    }
}
