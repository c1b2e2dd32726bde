import QtQuick
import Zelmora

DialogFrame {
    id: root

    required property AppFeedbackView view

    ok: view.feedBackOKButton
    okText: view.feedBackOKButtonText
    cancel: view.feedBackCancelButton
    cancelText: view.feedBackCancelButtonText

    DialogTitle { control: root.view.feedBackTitleText }
    TextBox { width: root.innerWidth; control: root.view.feedBackEmailInputField; size: 36 }
    TextBox { width: root.innerWidth; height: 360; control: root.view.feedBackContentInputField; size: 36; multiline: true }
}
