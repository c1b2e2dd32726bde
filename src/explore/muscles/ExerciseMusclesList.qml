pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// The skin of an ExerciseMusclesScrollListView: a strip of tiles. Where there are more than it shows, the last one in
// sight is cut off, which tells that it scrolls.
RowList {
    id: tiles

    readonly property int tileHeight: 316

    width: 240
    height: Math.min(count, 3.5) * tileHeight

    delegate: ListRow {
        id: row

        readonly property ModelRowViewsHolder cells: holder as ModelRowViewsHolder

        list: tiles.control
        label: cells.titleText
        height: tiles.tileHeight

        Card {
            anchors { fill: parent; bottomMargin: 16 }

            TurningIcon { id: icon; x: 16; y: 16; width: parent.width - 2 * x; control: row.cells.icon }
            CaptionText {
                anchors { top: icon.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: 6 }
                label: row.label
                size: Theme.captionSize
                weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 17
            }
        }
    }
}
