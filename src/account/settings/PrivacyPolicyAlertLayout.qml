import QtQuick
import Zelmora

DialogFrame {
    id: root

    required property PrivacyPolicyAlert view

    ok: view.agreeButton
    cancel: view.disagreeButton

    DialogTitle { control: root.view.alertTitle }
    Column {
        LabelText {
            width: root.innerWidth
            control: root.view.alertText
            ink: Theme.slate
            size: 36
            wrapMode: Text.Wrap
            lineHeight: 1.15
        }
        TextButton { width: root.innerWidth; control: root.view.policyLink; size: 36 }
    }
}
