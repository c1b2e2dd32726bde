import QtQuick
import Zelmora

// The root of a dialog's layout: a centred card with its children above a cancel and an OK button.
ViewFrame {
    id: dialog

    property Button ok
    property Label okText: ok
    property Button cancel
    property Label cancelText: cancel
    default property alias content: column.data
    readonly property real innerWidth: column.width

    SheetMask { sheet: dialog.control as SheetView }
    Card {
        anchors.centerIn: parent
        width: 900
        height: buttons.y + buttons.height + Theme.padding
        radius: 44

        Blocker {}
        Column {
            id: column
            x: 56
            y: 64
            width: parent.width - 2 * x
            spacing: 32
        }
        Row {
            id: buttons

            readonly property real buttonWidth: cancelButton.visible ? (width - spacing) / 2 : width

            x: Theme.padding
            y: column.y + column.height + 56
            width: parent.width - 2 * x
            spacing: Theme.gap

            PrimaryButton {
                id: cancelButton
                width: buttons.buttonWidth
                control: dialog.cancel
                label: dialog.cancelText
                fill: Theme.field
                ink: Theme.ink
            }
            PrimaryButton { width: buttons.buttonWidth; control: dialog.ok; label: dialog.okText }
        }
    }
}
