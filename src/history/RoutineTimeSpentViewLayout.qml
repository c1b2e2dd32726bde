pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property RoutineTimeSpentView view

    PageHeader { id: header; title: root.view.title; back: root.view.closeButton }
    Column {
        id: upper
        x: Theme.margin
        y: header.height
        spacing: Theme.gap

        TabStrip { control: root.view.versionTabs }
        ChartCard { height: 900; chart: root.view.myChart; noData: root.view.noDataText }
    }
    Card {
        x: Theme.margin
        y: upper.y + upper.height + Theme.gap
        width: upper.width
        height: Math.min(routines.count * Theme.touch, root.height - y - Theme.margin)

        RowList {
            id: routines
            anchors.fill: parent
            control: root.view.routinesListView

            delegate: ListRow {
                id: row

                readonly property SingleTextWithLineViewHolder cells: holder as SingleTextWithLineViewHolder

                list: routines.control
                label: cells.titleText
                height: Theme.touch

                CaptionText { id: name; x: Theme.padding; height: parent.height; label: row.label; weight: Font.Medium }
                TabLine { x: Theme.padding; control: row.cells.titleTextLine; ink: name.color }
            }
        }
    }
}
