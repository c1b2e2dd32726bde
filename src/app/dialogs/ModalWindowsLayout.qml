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
        id: content

        // A sentence that needs a few lines gets lines of even length, so that its last word or two never stand alone.
        readonly property bool isOneParagraph: !/\n|<br/.test(text)
        readonly property int lines: Math.ceil(implicitWidth / root.innerWidth)

        anchors.horizontalCenter: parent.horizontalCenter
        width: isOneParagraph && lines > 1 ? Math.min(root.innerWidth, implicitWidth / lines * 1.1 + 24) : root.innerWidth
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
