pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property RecommendProgramListView view

    PageHeader { id: header; title: root.view.title; back: root.view.closeButton }
    RowList {
        id: programs
        anchors { top: header.bottom; bottom: parent.bottom }
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        bottomMargin: Theme.margin
        spacing: Theme.gap
        control: root.view.programList

        delegate: ListRow {
            id: row

            readonly property ProgramListItemViewsHolder cells: holder as ProgramListItemViewsHolder

            list: programs.control
            label: cells.titleText
            height: 420

            CaptionedPicture {
                anchors.fill: parent
                picture: row.cells.programImage
                title: row.cells.titleText
                detail: row.cells.keywordsText

                Row {
                    visible: row.cells.trainedPeopleCountText.active
                    spacing: 12

                    IconGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        control: row.cells.trainedPeopleCountImage
                        glyph: "people"
                        ink: "white"
                        size: 40
                    }
                    LabelText { control: row.cells.trainedPeopleCountText; ink: "white"; size: Theme.captionSize; weight: Font.Medium }
                }
            }
        }
    }
}
