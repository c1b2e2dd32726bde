import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property LoadingSpinner view

    Card {
        anchors.centerIn: parent
        width: 200
        height: 200
        color: Qt.alpha(Theme.ink, 0.85)

        Accessible.role: Accessible.Indicator
        Accessible.name: Words.localized("加载中", "Loading")

        IconGlyph {
            anchors.centerIn: parent
            glyph: "data_usage"
            ink: "white"
            size: 100

            NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: root.visible }
        }
    }
}
