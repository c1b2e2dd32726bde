pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// A page's list of ModelRowViewsHolder rows, each a card.
RowList {
    id: rows

    delegate: ListRow {
        id: row

        readonly property ModelRowViewsHolder cells: holder as ModelRowViewsHolder

        list: rows.control
        label: cells.titleText
        height: 300

        Card {
            id: card
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gap }

            TurningIcon { id: icon; x: 20; y: 20; width: card.height - 2 * y; control: row.cells.icon }
            CaptionText {
                anchors { left: icon.right; leftMargin: Theme.padding; right: arrow.left }
                height: card.height
                label: row.label
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            IconGlyph {
                id: arrow
                anchors { right: card.right; rightMargin: Theme.gap; verticalCenter: card.verticalCenter }
                glyph: "chevron_right"
                ink: Theme.faint
            }
        }
    }
}
