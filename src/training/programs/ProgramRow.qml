import QtQuick
import Zelmora

// The skin of a ProgramRowViewsHolder.
ListRow {
    id: row

    readonly property ProgramRowViewsHolder cells: holder as ProgramRowViewsHolder
    property Button readMore
    property Label readMoreText

    fades: false
    height: cells.explanation.active ? description.y + description.height : cells.dayHeader.active ? 250 : 300

    GroupItem {
        anchors.fill: parent
        control: row.cells.explanation

        CaptionedPicture { id: banner; width: parent.width; height: 420; picture: row.cells.programImage; title: row.cells.programName }
        Card {
            id: description
            y: banner.height + Theme.gap
            width: parent.width
            height: more.y + more.height

            Paragraph { id: words; control: row.cells.content; padding: Theme.padding; bottomPadding: Theme.gap }
            Rectangle { x: Theme.padding; y: more.y; width: parent.width - 2 * x; height: 2; color: Theme.line }
            MenuRow {
                id: more
                y: words.height
                height: Theme.touch
                control: row.readMore
                label: row.readMoreText
                ink: Theme.accent
                size: 36
                divider: false
            }
        }
    }
    GroupItem {
        anchors { fill: parent; bottomMargin: 32 }
        control: row.cells.dayHeader

        Rectangle { anchors { top: heading.top; bottom: heading.bottom } width: 10; radius: 5; color: Theme.accent }
        Column {
            id: heading
            anchors { left: parent.left; leftMargin: 32; right: parent.right; bottom: parent.bottom }
            spacing: 10

            LabelText { width: parent.width; control: row.cells.bodyPartsText; weight: Font.Bold; wrapMode: Text.Wrap; maximumLineCount: 2 }
            LabelText { width: parent.width; control: row.cells.countText; ink: Theme.detail; size: Theme.detailSize }
        }
    }
    GroupItem {
        anchors { fill: parent; bottomMargin: Theme.gap }
        control: row.cells.exercise

        Card { anchors.fill: parent }
        ExerciseSummary {
            anchors.fill: parent
            picture: row.cells.exerciseImage
            title: row.cells.titleText
            detail: row.cells.keyPointsText

            LabelText { width: parent.width; control: row.cells.repsAndSetsText; ink: Theme.accent; size: Theme.detailSize; weight: Font.DemiBold }
        }
    }
}
