pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// The skin of a summary of sets: a card for each exercise. It keeps the page's margins itself.
RowList {
    id: summary

    component SetLine: LabelText {
        width: parent.width
        ink: Theme.detail
        size: Theme.detailSize
        wrapMode: Text.Wrap
    }

    delegate: ListRow {
        id: row

        readonly property RoutineHistoryExerciseDetailDataItemViewHolder cells:
            holder as RoutineHistoryExerciseDetailDataItemViewHolder

        list: summary.control
        label: cells.titleText
        height: card.height + Theme.gap

        Card {
            id: card
            x: Theme.margin
            width: row.width - 2 * x
            height: Math.max(icon.height, texts.height) + 2 * Theme.gap

            ExerciseThumbnail {
                id: icon
                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                picture: row.cells.exerciseImage
            }
            Column {
                id: texts
                anchors { left: icon.right; leftMargin: 32; right: trend.left; verticalCenter: parent.verticalCenter }
                spacing: 6

                LabelText { width: parent.width; control: row.cells.titleText; weight: Font.Medium; wrapMode: Text.Wrap }
                SetLine { control: row.cells.exerciseText1 }
                SetLine { control: row.cells.exerciseText2 }
                SetLine { control: row.cells.exerciseText3 }
            }
            IconButton {
                id: trend
                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                control: row.cells.exerciseTrendButton
                caption: Words.localized("训练趋势", "Trend")
                glyph: "trending_up"
                ink: Theme.accent
            }
        }
    }
}
