import QtQuick
import Zelmora

Page {
    id: root

    required property RoutineHistoryExerciseDataTrendView view

    PageHeader { id: header; title: root.view.titleText; back: root.view.closeButton }
    Column {
        x: Theme.margin
        y: header.height
        spacing: Theme.gap

        Card {
            width: chart.width
            height: icon.height + 2 * Theme.gap

            ExerciseThumbnail { id: icon; x: Theme.gap; y: Theme.gap; picture: root.view.exerciseImage }
            LabelText {
                anchors { fill: parent; leftMargin: icon.width + 2 * Theme.gap + 8; rightMargin: Theme.padding }
                control: root.view.exerciseNameText
                size: Theme.headingSize
                weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
        }
        TabStrip { control: root.view.kindTabs }
        ChartCard {
            id: chart
            height: root.height - header.height - y - Theme.margin
            chart: root.view.myChart
            noData: root.view.noDataText
        }
    }
}
