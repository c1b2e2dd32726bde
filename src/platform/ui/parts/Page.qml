import QtQuick
import Zelmora

// The root of a PageView's layout: the grey page, which keeps taps from what lies beneath.
ViewFrame {
    property alias color: paper.color

    Rectangle { id: paper; anchors.fill: parent; color: Theme.page }
    Blocker {}
}
