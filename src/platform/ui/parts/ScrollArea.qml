import QtQuick
import Zelmora

// A page's scrolling column of cards, inside the page margins.
Flickable {
    default property alias content: column.data
    property alias spacing: column.spacing
    property real leastContentHeight: 0
    readonly property real innerWidth: column.width

    contentHeight: Math.max(leastContentHeight, column.height + Theme.margin)
    flickableDirection: Flickable.VerticalFlick
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    clip: true

    Column {
        id: column
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap
    }
}
