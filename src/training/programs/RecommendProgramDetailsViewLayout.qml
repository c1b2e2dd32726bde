pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property RecommendProgramDetailsView view

    PageHeader {
        id: header
        title: root.view.Title
        back: root.view.closeButton

        IconButton { control: root.view.AddButton; glyph: "add_circle"; ink: Theme.accent; size: 68 }
    }
    RowList {
        id: rows
        anchors { top: header.bottom; bottom: bar.top }
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        control: root.view.recommendProgramExerciseListView

        delegate: ProgramRow {
            list: rows.control
            readMore: root.view.ReadMoreButton
            readMoreText: root.view.ReadMoreButtonText
        }
    }
    ActionBar {
        id: bar
        dayPicker: root.view.programIndexDropdown
        button: root.view.startButton
        label: root.view.startButtonText
        glyph: "play_arrow"
    }
}
