import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property Dock view

    component DockButton: TapArea {
        id: button

        property string glyph
        required property Picture image

        width: Theme.canvasWidth / 4
        height: Theme.dockHeight

        IconGlyph {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            glyph: button.glyph
            size: 72
            // The image's colour tints a grey glyph.
            ink: Qt.rgba(Theme.faint.r * button.image.color.r, Theme.faint.g * button.image.color.g,
                         Theme.faint.b * button.image.color.b, 1)
        }
        CaptionText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            height: 44
            label: button.label
            size: Theme.captionSize
            weight: Font.Medium
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.dockHeight
        color: Theme.card

        Blocker {}
        Rectangle { width: parent.width; height: 2; color: Theme.line }
        Row {
            DockButton {
                control: root.view.homeButton
                label: root.view.homeButtonText
                image: root.view.homeButtonImage
                glyph: "home"
            }
            DockButton {
                control: root.view.exerciseButton
                label: root.view.exerciseButtonText
                image: root.view.exerciseButtonImage
                glyph: "fitness_center"
            }
            DockButton {
                control: root.view.muscleButton
                label: root.view.muscleButtonText
                image: root.view.muscleButtonImage
                glyph: "accessibility_new"
            }
            DockButton {
                control: root.view.accountButton
                label: root.view.accountButtonText
                image: root.view.accountButtonImage
                glyph: "person"
            }
        }
    }
}
