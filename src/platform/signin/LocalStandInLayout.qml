import QtQuick
import Zelmora

BottomSheet {
    id: root

    required property LocalStandIn view

    title: view.standInTitle

    LabelText {
        width: root.innerWidth
        control: root.view.standInRequest
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    LabelText {
        width: root.innerWidth
        bottomPadding: Theme.gap
        control: root.view.standInNote
        ink: Theme.detail
        size: Theme.detailSize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    PrimaryButton { control: root.view.allowButton }
    PrimaryButton { control: root.view.denyButton; fill: Theme.field; ink: Theme.ink }
}
