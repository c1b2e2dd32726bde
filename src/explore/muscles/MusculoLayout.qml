import QtQuick
import Zelmora

// It lies over the stage: only its buttons, its slider and its sheet take touches.
ViewFrame {
    id: root

    required property Musculo view
    readonly property real sheetInSight: sheet.height - view.musculoPanelBottomView.offset.y

    HintPill { control: root.view.musculoPanelTitleImage; hint: root.view.musculoPanelTitleText }
    GroupItem {
        width: parent.width
        height: Theme.headerHeight
        control: root.view.headerGameObject

        PageHeader {
            title: root.view.headerTitle
            back: root.view.BackToMuscleListViewButton.active ? root.view.BackToMuscleListViewButton
                                                              : root.view.BackToExercisePanelButton
            overStage: true
        }
        IconButton {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            control: root.view.CloseButton
            caption: Words.localized("关闭", "Close")
            glyph: "close"
            ink: Theme.ink
            overStage: true
        }
    }

    Card {
        x: Theme.margin
        y: root.height - Math.max(Theme.dockHeight, root.sheetInSight) - Theme.gap - height
        width: root.width - 2 * x
        height: Theme.touch
        radius: height / 2

        Blocker {}
        LabelText {
            id: sliderTitle
            x: 48
            height: parent.height
            control: root.view.musculoSliderTitle
            size: 36
            weight: Font.Medium
        }
        SliderBar {
            anchors { left: sliderTitle.right; leftMargin: 32; right: parent.right; rightMargin: 28 }
            control: root.view.musculoSlider
            caption: sliderTitle.text
        }
    }

    ViewFrame {
        id: sheet
        anchors.bottom: parent.bottom
        height: 340
        control: root.view.musculoPanelBottomView

        Card { width: parent.width; height: parent.height + radius; radius: 44 }
        Blocker {}
        TapArea {
            id: name
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            height: Theme.touch
            control: root.view.muscleButtonViewText

            CaptionText {
                anchors.fill: parent
                label: name.label
                size: Theme.titleSize
                weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.detailSize
            }
        }
        PrimaryButton {
            id: exit
            anchors { left: name.left; bottom: parent.bottom; bottomMargin: Theme.padding }
            width: 360
            control: root.view.backButtonView
            label: root.view.backButtonViewText
            fill: Theme.field
            ink: Theme.ink
        }
        PrimaryButton {
            anchors { left: exit.right; leftMargin: Theme.gap; right: name.right; bottom: exit.bottom }
            control: root.view.muscleExercisesButtonViewText
        }
    }
}
