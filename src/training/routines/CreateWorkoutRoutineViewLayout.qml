import QtQuick
import Zelmora

Page {
    id: root

    required property CreateWorkoutRoutineView view

    // One choice of the form: its title and value above a row of controls.
    component Panel: Card {
        id: panel

        property Label title
        property Label value
        default property alias controls: row.data

        width: parent.width
        height: row.y + row.height + Theme.padding

        LabelText { id: heading; x: Theme.padding; y: 36; height: 56; control: panel.title; weight: Font.DemiBold }
        LabelText {
            anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: heading.verticalCenter }
            control: panel.value
            ink: Theme.accent
            weight: Font.DemiBold
        }
        Row { id: row; x: Theme.padding; y: heading.y + heading.height + Theme.gap; spacing: Theme.gap }
    }

    PageHeader { id: header; title: root.view.headerTitleText; back: root.view.closeButton }
    ScrollArea {
        id: form
        anchors { top: header.bottom; bottom: bar.top }
        width: parent.width

        Panel {
            title: root.view.goalPanelTitleText

            ChoiceTile { choice: root.view.gainMuscleButton; label: root.view.gainMuscleButtonText; glyph: "trending_up" }
            ChoiceTile { choice: root.view.lossFatButton; label: root.view.lossFatButtonText; glyph: "whatshot" }
        }
        Panel {
            title: root.view.ratePanelTitleText
            value: root.view.rateText

            SliderBar {
                width: form.innerWidth - 2 * Theme.padding
                control: root.view.rateSlider
                caption: root.view.ratePanelTitleText.text
            }
        }
        Panel {
            title: root.view.sceneVersionPanelTitleText

            ChoiceTile { choice: root.view.gymVersionButton; label: root.view.gymVersionButtonText; glyph: "fitness_center" }
            ChoiceTile { choice: root.view.homeVersionButton; label: root.view.homeVersionButtonText; glyph: "home" }
        }
        Panel {
            title: root.view.genderPanelTitleText

            ChoiceTile { choice: root.view.maleButton; label: root.view.maleButtonText; glyph: "male" }
            ChoiceTile { choice: root.view.femaleButton; label: root.view.femaleButtonText; glyph: "female" }
        }
        Panel {
            title: root.view.agePanelTitleText

            TapArea {
                width: form.innerWidth - 2 * Theme.padding
                height: Theme.touch
                control: root.view.ageButton
                label: root.view.ageButtonText

                Card { anchors.fill: parent; color: Theme.page }
                LabelText { x: Theme.padding; height: parent.height; control: root.view.ageButtonText; size: 36; weight: Font.Medium }
                IconGlyph {
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    glyph: "expand_more"
                    ink: Theme.detail
                }
            }
        }
    }
    ActionBar { id: bar; button: root.view.createRoutineButton; label: root.view.createRoutineButtonText }
}
