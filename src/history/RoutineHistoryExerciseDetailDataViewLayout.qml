import QtQuick
import Zelmora

Page {
    id: root

    required property RoutineHistoryExerciseDetailDataView view

    PageHeader { id: header; title: root.view.titleText; back: root.view.closeButton }
    TabStrip { id: tabs; x: Theme.margin; y: header.height; control: root.view.bodyPartContents }
    SetSummaryList { anchors { fill: parent; topMargin: tabs.y + tabs.height + Theme.gap } control: root.view.listView }
}
