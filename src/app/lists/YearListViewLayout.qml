pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

BottomSheet {
    id: root

    required property YearListView view

    title: view.title
    close: view.closeButton

    RowList {
        id: years
        width: root.innerWidth
        height: 6.5 * Theme.touch
        control: root.view.yearList

        delegate: ListRow {
            id: row

            readonly property SingleTextViewHolder cells: holder as SingleTextViewHolder

            list: years.control
            label: cells.titleText
            height: Theme.touch

            CaptionText { anchors.centerIn: parent; label: row.label }
        }
    }
}
