import QtQuick
import Zelmora

// It lies over the stage: only its buttons and its two cards take touches.
ViewFrame {
    id: root

    required property ExercisePanel view
    readonly property int barHeight: 170
    readonly property var backButtons: [
        view.BackToBodyPartAndExerciseListViewButton, view.BackToBodyPartsWorkoutPlansViewButton,
        view.BackToMuscleExerciseListInMusclePanelButton, view.BackToGymEquipmentExercisesListViewButton,
        view.BackToMyFavoriteButton
    ]

    HintPill { control: root.view.TipsTitleImage; hint: root.view.TipsTitleText }
    GroupItem {
        width: parent.width
        height: Theme.headerHeight
        control: root.view.headerGameObject

        PageHeader {
            title: root.view.headerTitle
            back: root.backButtons.find(button => button.active) ?? null
            overStage: true

            TapArea {
                width: Theme.touch + 16
                height: Theme.touch
                control: root.view.ExerciseMusclesButton

                // The plate's white rim keeps the amber apart from an amber prop behind it.
                StagePlate { anchors.centerIn: parent; width: Theme.stageDiscSize; height: width }
                GroupItem {
                    anchors.centerIn: parent
                    width: Theme.stageDiscSize - 16
                    height: width
                    control: root.view.ExerciseMusclesButtonBackground

                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.accent }
                }
                IconGlyph { anchors.centerIn: parent; control: root.view.ExerciseMusclesButtonImage; size: 56 }
            }
        }
        IconButton {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            control: root.view.CloseButton
            glyph: "close"
            ink: Theme.ink
            overStage: true
        }
    }
    ExerciseMusclesList {
        // The spoken explanation is captioned just below the header.
        readonly property int captionRoom: root.view.ExerciseVoiceExplainButtonImage.sprite === "volume_up" ? 200 : 0

        anchors { right: parent.right; rightMargin: Theme.gap }
        y: Theme.headerHeight + captionRoom
        height: Math.min(count * tileHeight, root.height - details.height - y - Theme.gap)
        control: root.view.exerciseMusclesScrollListView
    }

    ViewFrame {
        anchors.bottom: parent.bottom
        height: details.height
        control: root.view.ExercisePanelViews

        ViewFrame {
            control: root.view.ExercisePanelView1

            ExerciseDetails { id: details; panel: root.view; footHeight: root.barHeight }
        }
        TapArea {
            anchors { right: parent.right; rightMargin: 28; bottom: bar.top; bottomMargin: 8 }
            width: Theme.touch
            height: Theme.touch
            control: root.view.ExpandButton

            Card { anchors { fill: parent; margins: 12 } radius: width / 2 }
            IconGlyph { anchors.centerIn: parent; glyph: "expand_less" }
        }
        ExerciseStepBar { id: bar; anchors.bottom: parent.bottom; height: root.barHeight; panel: root.view }
    }
}
