import QtQuick
import Zelmora

// The skin of an ExerciseListItemViewsHolder.
ListRow {
    id: row

    readonly property ExerciseListItemViewsHolder cells: holder as ExerciseListItemViewsHolder

    component Badge: Row {
        id: badge

        property Picture symbol
        property Label count
        property string glyph

        visible: symbol.active
        spacing: 8

        IconGlyph { anchors.verticalCenter: parent.verticalCenter; control: badge.symbol; glyph: badge.glyph; size: 32 }
        LabelText { control: badge.count; ink: Theme.detail; size: Theme.captionSize }
    }

    label: cells.titleText
    height: 264

    Card {
        anchors { fill: parent; bottomMargin: Theme.gap }
        color: row.cells.selectedLogo.active ? Theme.accentWash : Theme.card
        border { width: row.cells.selectedLogo.active ? 3 : 0; color: Theme.accent }

        ExerciseSummary {
            anchors { fill: parent; rightMargin: more.visible ? more.width - 2 * inset : 0 }
            picture: row.cells.exerciseImage
            title: row.cells.titleText
            detail: row.cells.keyPointText
            tag: row.cells.stretchTag
            lines: 4

            Row {
                visible: row.cells.LikeAndStar.active && (row.cells.LikeImage.active || row.cells.StarImage.active)
                spacing: Theme.gap

                Badge { symbol: row.cells.LikeImage; count: row.cells.LikeCount; glyph: "thumb_up" }
                Badge { symbol: row.cells.StarImage; count: row.cells.StarCount; glyph: "star" }
            }
        }
        IconButton {
            id: more
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            control: row.cells.moreOptionsButton
            glyph: "more_vert"
            ink: Theme.detail
        }
        Rectangle {
            anchors { left: parent.left; bottom: parent.bottom; margins: 16 }
            visible: row.cells.selectedLogo.active
            width: 60
            height: width
            radius: width / 2
            color: Theme.accent

            IconGlyph { anchors.centerIn: parent; control: row.cells.selectedLogo; glyph: "check"; ink: "white"; size: 44 }
        }
    }
}
