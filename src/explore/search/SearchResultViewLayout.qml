import QtQuick
import Zelmora

Page {
    id: root

    required property SearchResultView view
    readonly property bool fruitless: !view.SearchExercise01.active && !view.SearchMuscle01.active

    component Heading: LabelText {
        height: 76
        leftPadding: 8
        ink: Theme.detail
        size: 36
        weight: Font.DemiBold
        verticalAlignment: Text.AlignBottom
    }

    component ExerciseResult: TapArea {
        id: result

        required property SearchSlot place

        control: place
        label: place.TitleText
        width: parent.width
        height: 220

        Card { anchors.fill: parent }
        ExerciseSummary {
            anchors { left: parent.left; right: arrow.left }
            picture: result.place.BackgroundImage
            title: result.label
        }
        IconGlyph {
            id: arrow
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            glyph: "chevron_right"
            ink: Theme.faint
        }
    }

    component MuscleResult: MenuRow {
        required property SearchSlot place

        control: place
        label: place.TitleText
        glyph: "accessibility_new"
    }

    PageHeader { id: header; title: root.view.searchTitle; back: root.view.searchViewColseButton }
    EmptyState { anchors.centerIn: parent; visible: root.fruitless; glyph: "search_off"; title: root.view.ExerciseHeader }
    ScrollArea {
        anchors { fill: parent; topMargin: header.height }
        visible: !root.fruitless

        Heading { control: root.view.ExerciseHeader }
        ExerciseResult { place: root.view.SearchExercise01 }
        ExerciseResult { place: root.view.SearchExercise02 }
        ExerciseResult { place: root.view.SearchExercise03 }

        Heading { control: root.view.MuscleHeader }
        Card {
            width: parent.width
            height: muscles.height
            visible: root.view.MuscleHeader.active

            Column {
                id: muscles
                width: parent.width

                MuscleResult { place: root.view.SearchMuscle01; divider: root.view.SearchMuscle02.active }
                MuscleResult { place: root.view.SearchMuscle02; divider: root.view.SearchMuscle03.active }
                MuscleResult { place: root.view.SearchMuscle03; divider: false }
            }
        }
    }
}
