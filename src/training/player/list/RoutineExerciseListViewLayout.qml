pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

BottomSheet {
    id: root

    required property RoutineExerciseListView view

    close: view.closeButton

    Item {
        width: root.innerWidth
        height: rows.height

        LabelText {
            anchors { left: parent.left; leftMargin: 8; bottom: parent.top }
            height: Theme.headerHeight
            control: root.view.hintText
            ink: Theme.detail
            size: 36
        }
        RowList {
            id: rows
            width: parent.width
            // Half a row at the end shows that there is more.
            height: Math.min(count, Math.floor(0.68 * root.height / root.view.rowHeight) + 0.5) * root.view.rowHeight
            control: root.view.exerciseList
            interactive: !root.view.rowDrag.held

            onContentYChanged: root.view.scrollOffset = contentY - originY

            delegate: ListRow {
                id: row
                list: rows.control
                label: exercise.cells.titleText
                height: root.view.rowHeight
                fades: false

                WorkoutExerciseRow { id: exercise; anchors.fill: parent; cells: row.holder as RoutineExerciseItemViewHolder }
            }

            Binding { target: root.view; property: "viewport"; value: Qt.size(rows.width, rows.height) }
            Connections {
                target: root.view
                enabled: root.view.rowDrag.held

                function onScrollOffsetChanged() { rows.contentY = rows.originY + root.view.scrollOffset }
            }
        }
        // Above the rows and only watching, so that taps and scrolling still reach them.
        Item {
            anchors.fill: rows

            PointHandler {
                onActiveChanged: if (active) root.view.rowDrag.press(point.position)
                onPointChanged: if (active) root.view.rowDrag.move(point.position)
                onGrabChanged: transition => {
                    if (transition === PointerDevice.UngrabPassive)
                        root.view.rowDrag.release()
                }
                onCanceled: root.view.rowDrag.cancel()
            }
        }
        WorkoutExerciseRow {
            y: root.view.draggedRowY
            width: rows.width
            height: root.view.rowHeight
            visible: cells.active
            scale: 1.03
            cells: root.view.draggedRow
            lifted: true
        }
    }
}
