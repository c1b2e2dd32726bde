import QtQuick
import Zelmora

DialogFrame {
    id: root

    required property InputFieldChangeModalView view

    ok: view.okButton
    okText: view.okButtonText
    cancel: view.cancelButton
    cancelText: view.cancelButtonText

    LabelText {
        width: root.innerWidth
        control: root.view.modalWindowTitle
        size: Theme.headingSize
        weight: Font.DemiBold
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    TextBox { width: root.innerWidth; height: Theme.rowHeight; control: root.view.inputField; size: Theme.headingSize }
}
