pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property RoutineTimeSpentView view

    PageHeader { id: header; title: root.view.title; back: root.view.closeButton }
    TabStrip { id: tabs; x: Theme.margin; y: header.height; control: root.view.versionTabs }
    // The chart takes the height that the routines leave; they scroll once it would be shorter than its least.
    ChartCard {
        id: chart
        x: Theme.margin
        y: tabs.y + tabs.height + Theme.gap
        height: root.height - y - Theme.margin - (routines.count > 0 ? routineCard.height + Theme.gap : 0)
        chart: root.view.myChart
        noData: root.view.noDataText
    }
    Card {
        id: routineCard
        x: Theme.margin
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
        width: chart.width
        height: Math.min(routines.count * Theme.touch, root.height - chart.y - Theme.leastChartHeight - Theme.gap
                                                       - Theme.margin)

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
