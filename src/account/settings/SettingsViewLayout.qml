import QtQuick
import Zelmora

Page {
    id: root

    required property SettingsView view

    PageHeader { id: header; title: root.view.titleText; back: root.view.closeButton }
    ScrollArea {
        anchors { fill: parent; topMargin: header.height }

        MenuCard {
            MenuRow { control: root.view.privacyPolicyButton; label: root.view.privacyPolicyButtonText; glyph: "lock_outline" }
            MenuRow { control: root.view.AboutUsButton; label: root.view.AboutUsButtonText; glyph: "info_outline" }
            Row {
                x: Theme.padding
                height: Theme.rowHeight
                spacing: Theme.gap

                IconGlyph { anchors.verticalCenter: parent.verticalCenter; glyph: "mail_outline"; size: 52 }
                LabelText { height: parent.height; control: root.view.ContactUsText }
            }
        }
        MenuCard {
            MenuRow { control: root.view.logoutButton; label: root.view.logoutButtonText; glyph: "exit_to_app" }
            MenuRow {
                control: root.view.deactivateUserButton
                label: root.view.deactivateUserButtonText
                glyph: "delete_outline"
                ink: Theme.danger
            }
        }
    }
}
