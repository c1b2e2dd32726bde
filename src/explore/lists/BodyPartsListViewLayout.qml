pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property BodyPartsListView view

    PageHeader { id: header; title: root.view.title; back: root.view.closeButton }
    RowList {
        id: tiles
        anchors { fill: parent; topMargin: header.height; leftMargin: Theme.margin; rightMargin: Theme.margin }
        control: root.view.tileList

        delegate: ListRow {
            id: tile

            readonly property BodyPartsListItemViewsHolder cells: holder as BodyPartsListItemViewsHolder

            list: tiles.control
            label: cells.titleText
            height: 380

            Card {
                anchors { fill: parent; bottomMargin: Theme.gap }
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop { position: 0; color: Theme.ink }
                    GradientStop { position: 1; color: Qt.lighter(Theme.slate, 1.35) }
                }

                PictureView {
                    id: figure
                    anchors { right: parent.right; rightMargin: Theme.padding }
                    width: height
                    height: parent.height
                    control: tile.cells.backgroundImage
                }
                CaptionText {
                    id: name
                    anchors { left: parent.left; leftMargin: 56; right: figure.left; verticalCenter: parent.verticalCenter }
                    label: tile.label
                    ink: "white"
                    size: 70
                    weight: Font.Bold
                }
                Rectangle {
                    anchors { left: name.left; top: name.bottom; topMargin: 16 }
                    width: 72
                    height: 8
                    radius: height / 2
                    color: Theme.accent
                }
            }
        }
    }
}
