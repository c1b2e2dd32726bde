import QtQuick
import Zelmora

// The skin of a RoutineDayViewsHolder.
ListRow {
    id: row

    readonly property RoutineDayViewsHolder cells: holder as RoutineDayViewsHolder

    label: cells.titleText
    height: Math.max(216, words.height + 2 * Theme.gap)

    Card { anchors.fill: parent }
    ExerciseThumbnail { id: thumbnail; x: 20; anchors.verticalCenter: parent.verticalCenter; picture: row.cells.exerciseImage; size: 176 }
    Column {
        id: words
        anchors { left: thumbnail.right; leftMargin: Theme.gap; right: pencil.left; verticalCenter: parent.verticalCenter }
        spacing: 8

        LabelText { width: parent.width; control: row.cells.titleText; size: 36; wrapMode: Text.Wrap }
        LabelText { width: parent.width; control: row.cells.countText; ink: Theme.detail; size: Theme.detailSize }
        LabelText { width: parent.width; control: row.cells.timeText; ink: Theme.detail; size: Theme.captionSize }
    }
    IconGlyph {
        id: pencil
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        glyph: "edit"
        ink: Theme.faint
        size: 48
    }
}
