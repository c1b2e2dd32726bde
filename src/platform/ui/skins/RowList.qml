import QtQuick
import Zelmora

// The skin of a RecyclingList. Its delegate is a ListRow.
ListView {
    id: list

    required property RecyclingList control
    readonly property bool horizontal: orientation === ListView.Horizontal

    function reportFirstVisible() {
        const index = horizontal ? indexAt(contentX + 1, height / 2) : indexAt(width / 2, contentY + 1)
        if (index >= 0)
            control.firstVisibleIndex = index
    }

    model: control.model
    visible: control.active
    clip: true
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    maximumFlickVelocity: 9000
    flickDeceleration: 4000

    onContentXChanged: reportFirstVisible()
    onContentYChanged: reportFirstVisible()
    onDraggingChanged: control.dragging = dragging
    onVerticalVelocityChanged: control.velocity = verticalVelocity
    onHorizontalVelocityChanged: control.velocity = horizontalVelocity
    onMovementEnded: control.velocity = 0
    Component.onCompleted: control.deliverScroll()

    Connections {
        target: list.control

        function onScrollRequested(index: int, centred: bool) {
            list.cancelFlick()
            list.forceLayout()
            if (index === 0)
                list.positionViewAtBeginning()
            else
                list.positionViewAtIndex(index, centred ? ListView.Center : ListView.Beginning)
            list.reportFirstVisible()
        }
    }
}
