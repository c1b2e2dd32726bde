import QtQuick
import Zelmora

Page {
    id: root

    required property GymEquipmentListView view

    PageHeader { id: header; title: root.view.title; back: root.view.closeButton }
    ModelRowList {
        anchors { fill: parent; topMargin: header.height }
        control: root.view.equipmentList
    }
}
