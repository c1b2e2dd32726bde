pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property RoutineHistoryDetailDataView view

    component Figure: Rectangle {
        id: figure

        property string glyph
        property Label figureText

        width: content.width + 2 * Theme.gap
        height: 64
        radius: height / 2
        color: Theme.accentWash

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 10

            IconGlyph { anchors.verticalCenter: parent.verticalCenter; glyph: figure.glyph; ink: Theme.accent; size: 36 }
            LabelText { anchors.verticalCenter: parent.verticalCenter; control: figure.figureText; ink: Theme.slate; size: 30 }
        }
    }

    PageHeader {
        id: header
        title: root.view.titleText
        back: root.view.closeButton

        IconButton { control: root.view.timeSpentButton; glyph: "show_chart" }
    }
    RowList {
        id: workouts
        anchors { fill: parent; topMargin: header.height }
        control: root.view.historyList

        delegate: ListRow {
            id: row

            readonly property RoutineHistoryDetailDataListItemViewHolder cells:
                holder as RoutineHistoryDetailDataListItemViewHolder

            list: workouts.control
            label: cells.RoutineTitle
            height: card.height + Theme.gap

            Card {
                id: card
                x: Theme.margin
                width: row.width - 2 * x
                height: lines.height + 2 * lines.y

                Column {
                    id: lines
                    x: Theme.padding
                    y: 32
                    width: arrow.x - x
                    spacing: 12

                    LabelText { control: row.cells.RoutineCreateTimeText; ink: Theme.detail; size: 30 }
                    CaptionText { width: parent.width; label: row.label; weight: Font.DemiBold; wrapMode: Text.Wrap }
                    LabelText { width: parent.width; control: row.cells.ProgramNameText; ink: Theme.detail; size: Theme.detailSize; wrapMode: Text.Wrap; maximumLineCount: 3 }
                    Row {
                        topPadding: 8
                        spacing: 16

                        Figure { glyph: "timer"; figureText: row.cells.TimeSpentText }
                        Figure { glyph: "fitness_center"; figureText: row.cells.ExerciseCountText }
                    }
                }
                IconGlyph {
                    id: arrow
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    glyph: "chevron_right"
                    ink: Theme.faint
                }
            }
        }
    }
    EmptyState {
        anchors.centerIn: parent
        visible: root.view.noHistoryText.active
        glyph: "history"
        title: root.view.noHistoryText
        note: root.view.noHistoryNoteText
    }
}
