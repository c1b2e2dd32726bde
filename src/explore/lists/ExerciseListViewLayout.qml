pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property ExerciseListView view

    PageHeader { id: header; title: root.view.title; back: root.view.closeButton }
    RowList {
        id: exercises
        anchors { fill: parent; topMargin: header.height; leftMargin: Theme.margin; rightMargin: Theme.margin }
        control: root.view.exerciseList
        delegate: ExerciseListRow { list: exercises.control }
    }
    EmptyState {
        anchors.centerIn: parent
        visible: exercises.count === 0
        glyph: "fitness_center"
        title: root.view.emptyTitle
        note: root.view.emptyNote
    }
}
