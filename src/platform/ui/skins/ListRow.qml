import QtQuick
import Zelmora

// One row of a RecyclingList, tappable as a whole. It makes its holder once and has it refilled when it is reused.
// Name the holder's type in the delegate: `readonly property SingleTextViewHolder cells: holder as SingleTextViewHolder`.
TapArea {
    id: row

    required property int index
    required property RecyclingList list
    readonly property BaseListItemViewsHolder holder: list.CreateViewsHolder(row)
    property bool pooled: false
    readonly property int shownIndex: pooled ? -1 : index

    control: holder
    visible: !pooled && holder.active
    implicitWidth: ListView.view ? ListView.view.width : Theme.canvasWidth
    implicitHeight: Theme.rowHeight

    onShownIndexChanged: list.bindViewsHolder(holder, shownIndex)
    Component.onCompleted: if (holder.itemIndex !== shownIndex) list.bindViewsHolder(holder, shownIndex)
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false
}
