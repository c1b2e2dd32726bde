pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

Page {
    id: root

    required property BodyPartsWorkoutPlansView view

    PageHeader { id: header; title: root.view.bodyPartsWorkoutPlansTitle; back: root.view.bodyPartsWorkoutPlansCloseButton }
    ScrollArea {
        id: area
        anchors { top: header.bottom; bottom: bar.top }
        width: parent.width
        list: root.view.bodyPartsWorkoutPlansExercises

        Card {
            width: parent.width
            height: advice.height

            Paragraph { id: advice; control: root.view.workoutPlansBodyPartContent; padding: Theme.padding }
        }
        SectionTitle {
            control: root.view.bodyPartsWorkoutPlansExerciseTitle

            IconButton {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 8 }
                control: root.view.refreshWorkoutPlansExercisesButton
                glyph: "refresh"
                ink: Theme.accent
            }
        }
        Repeater {
            model: area.list.model

            ListRow {
                id: row

                readonly property BodyPartExerciseViewsHolder cells: holder as BodyPartExerciseViewsHolder

                list: area.list
                label: cells.TitleText
                width: area.innerWidth
                height: 276

                Card { anchors.fill: parent }
                ExerciseSummary {
                    anchors { fill: parent; rightMargin: arrow.width }
                    picture: row.cells.BackgroundImage
                    title: row.cells.TitleText
                    detail: row.cells.SetsRepsText
                    lines: 4
                }
                IconGlyph {
                    id: arrow
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    glyph: "chevron_right"
                    ink: Theme.faint
                }
            }
        }
        SectionTitle { control: root.view.bodyPartsWorkoutPlansTips }
        MenuCard {
            MenuRow { control: root.view.setsTipsText; glyph: "layers"; size: 36 }
            MenuRow { control: root.view.repsTipsText; glyph: "repeat"; size: 36 }
            MenuRow { control: root.view.restingTips; glyph: "timer"; size: 36 }
        }
    }
    ActionBar { id: bar; button: root.view.startButton; label: root.view.startButtonText; glyph: "play_arrow" }
}
