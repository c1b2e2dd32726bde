import QtQuick
import Zelmora

DialogFrame {
    id: root

    required property InputFieldChangeModalView view

    ok: view.okButton
    okText: view.okButtonText
    cancel: view.cancelButton
    cancelText: view.cancelButtonText

    DialogTitle { control: root.view.modalWindowTitle }
    TextBox { width: root.innerWidth; height: Theme.rowHeight; control: root.view.inputField; size: Theme.headingSize }
}
