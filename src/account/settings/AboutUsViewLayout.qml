import QtQuick
import Zelmora

Page {
    id: root

    required property AboutUsView view

    PageHeader { id: header; title: root.view.titleText; back: root.view.closeButton }
    ScrollArea {
        anchors { fill: parent; topMargin: header.height }

        BrandMark {
            topPadding: Theme.padding
            logo: root.view.logo
            name: root.view.appName

            LabelText {
                anchors.horizontalCenter: parent.horizontalCenter
                control: root.view.versionText
                ink: Theme.detail
                size: Theme.detailSize
            }
        }
        MenuCard {
            LabelText {
                width: parent.width
                padding: Theme.padding
                control: root.view.aboutText
                ink: Theme.slate
                size: 36
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }
        }
        MenuCard {
            MenuRow { control: root.view.shareToSessionButton; glyph: "forum" }
            MenuRow { control: root.view.shareToTimelineButton; glyph: "camera" }
        }
    }
}
