pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property BodyPartAndExerciseListView view
    readonly property ExerciseRightListView rightList: view.exerciseRightListView
    readonly property bool editing: view.bodyPartLeftListView.isInRoutine

    PageHeader { id: header; title: root.rightList.title; back: root.view.closeButton }
    SearchBox {
        id: search
        x: Theme.gap
        y: header.height
        width: parent.width - 2 * x
        field: root.rightList.searchInputField
        clear: root.rightList.closeSearchButton
    }
    RowList {
        id: bodyParts
        anchors { left: search.left; top: search.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: root.editing ? 320 : 220
        control: root.view.bodyPartLeftListView.bodyPartColumn
        delegate: BodyPartListLeftRow { list: bodyParts.control }
    }
    RowList {
        id: exercises
        anchors { left: bodyParts.right; leftMargin: 16; right: search.right; top: bodyParts.top; bottom: parent.bottom }
        control: root.rightList.exerciseColumn
        delegate: ExerciseListRow { list: exercises.control }
    }
    EmptyState {
        anchors.centerIn: parent
        visible: exercises.count === 0
        glyph: "search_off"
        title: root.rightList.noResultText
    }
}
