pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// A list of SingleTextWithLineViewHolder rows as tabs. They share the width, and scroll when they need more.
RowList {
    id: strip

    width: Theme.canvasWidth - 2 * Theme.margin
    height: Theme.touch
    orientation: ListView.Horizontal
    interactive: contentWidth > width + 1

    delegate: ListRow {
        id: tab

        readonly property SingleTextWithLineViewHolder cells: holder as SingleTextWithLineViewHolder

        list: strip.control
        label: cells.titleText
        width: Math.max(strip.width / strip.count, title.implicitWidth + 2 * Theme.padding)
        height: strip.height

        CaptionText { id: title; anchors.centerIn: parent; label: tab.label; size: 36; weight: Font.DemiBold }
        TabLine { anchors.horizontalCenter: parent.horizontalCenter; control: tab.cells.titleTextLine; ink: title.color }
    }
}
