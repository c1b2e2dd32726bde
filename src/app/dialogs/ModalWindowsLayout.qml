import QtQuick
import Zelmora

DialogFrame {
    id: root

    required property ModalWindows view

    ok: view.okButton
    okText: view.okButtonText
    cancel: view.cancelButton
    cancelText: view.cancelButtonText

    DialogTitle { control: root.view.title }
    LabelText {
        width: root.innerWidth
        control: root.view.contentText
        ink: root.view.title.active ? Theme.slate : Theme.ink
        wrapMode: Text.Wrap
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
    }
    CheckToggle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.innerWidth)
        toggle: root.view.checkbox
        label: root.view.checkboxText
    }
}
