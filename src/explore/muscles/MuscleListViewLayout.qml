import QtQuick
import Zelmora

Page {
    id: root

    required property MuscleListView view

    PageHeader { id: header; title: root.view.title; back: root.view.closeButton }
    SearchBox {
        id: search
        x: Theme.margin
        y: header.height
        field: root.view.searchInputField
        clear: root.view.closeSearchButton
    }
    ModelRowList {
        id: muscles
        anchors { fill: parent; topMargin: search.y + search.height + Theme.gap }
        control: root.view.muscleList
    }
    EmptyState {
        anchors.centerIn: parent
        visible: muscles.count === 0
        glyph: "search_off"
        title: root.view.noResultText
    }
}
