import QtQuick
import Zelmora

// A page's scrolling column of cards, inside the page margins.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property real leastContentHeight: 0
    // A short list whose rows the column repeats. Scrolling that list takes the page to its top.
    property RecyclingList list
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
    Connections {
        target: area.list

        function onScrollRequested() {
            area.cancelFlick()
            area.contentY = 0
        }
    }
}
