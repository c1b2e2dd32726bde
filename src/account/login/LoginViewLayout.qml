import QtQuick
import Zelmora

Page {
    id: root

    required property LoginView view

    PageHeader { title: root.view.loginViewTitle; back: root.view.closeButton }
    BrandMark { x: Theme.margin; y: root.height * 0.14; logo: root.view.logo; name: root.view.appName }
    Column {
        x: Theme.margin
        anchors { bottom: parent.bottom; bottomMargin: 100 }

        Column {
            spacing: Theme.gap
            bottomPadding: Theme.padding

            PrimaryButton {
                control: root.view.wxLoginButton
                label: root.view.wxLoginButtonText
                glyph: "forum"
                fill: "#07C160"
            }
            PrimaryButton {
                control: root.view.signInWithAppleButton
                label: root.view.signInWithAppleText
                fill: Theme.ink
            }
        }
        CheckToggle {
            anchors.horizontalCenter: parent.horizontalCenter
            toggle: root.view.AgreementsToggle
            label: root.view.readAgreementsText
        }
        TextButton { anchors.horizontalCenter: parent.horizontalCenter; control: root.view.privacyPolicyAgreementTitle; size: 36 }
    }
}
