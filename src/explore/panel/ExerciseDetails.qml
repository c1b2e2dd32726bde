import QtQuick
import Zelmora

// The upper part of the exercise panel: the name, the ways on from the exercise, and the three marks.
Card {
    id: card

    required property ExercisePanel panel
    // How much of it the step bar covers.
    property int footHeight

    component Chip: TapArea {
        id: chip

        property string glyph
        property Picture picture

        width: content.width + 2 * 28
        height: Theme.touch

        Rectangle { anchors.centerIn: parent; width: parent.width; height: 76; radius: height / 2; color: Theme.page }
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 10

            IconGlyph {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                control: chip.picture
                glyph: chip.glyph
                size: 44
            }
            CaptionText {
                anchors.verticalCenter: parent.verticalCenter
                label: chip.label
                ink: Theme.slate
                size: Theme.detailSize
                weight: Font.Medium
            }
        }
    }

    component Mark: TapArea {
        id: mark

        property string glyph
        property Picture picture

        width: parent.width / 3
        height: 140

        IconGlyph { anchors.horizontalCenter: parent.horizontalCenter; y: 18; control: mark.picture; glyph: mark.glyph }
        LabelText {
            y: 88
            width: parent.width
            control: mark.label
            ink: Theme.detail
            size: Theme.captionSize
            horizontalAlignment: Text.AlignHCenter
        }
    }

    width: Theme.canvasWidth
    height: marks.y + marks.height + footHeight
    radius: 44

    Blocker {}
    TapArea {
        id: title
        x: Theme.margin
        y: 20
        width: packUp.x - x
        height: Theme.touch
        control: card.panel.exerciseTitle

        CaptionText {
            id: name
            width: Math.min(implicitWidth, parent.width - tips.width - 12)
            height: parent.height
            label: title.label
            weight: Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        IconGlyph {
            id: tips
            x: name.contentWidth + 12
            anchors.verticalCenter: parent.verticalCenter
            glyph: "info_outline"
            ink: Theme.accent
            size: 48
        }
    }
    IconButton {
        id: packUp
        anchors { right: parent.right; rightMargin: 16; top: title.top }
        control: card.panel.PackUpButton
        glyph: "expand_more"
        ink: Theme.detail
    }
    Row {
        id: chips
        x: Theme.margin
        y: title.y + title.height
        spacing: 16

        Chip { control: card.panel.bodyPartTitleText }
        Chip { control: card.panel.exerciseIndexText; glyph: "list" }
        Chip {
            control: card.panel.exerciseVoiceExplainButton
            label: card.panel.ExerciseVoiceExplainButtonText
            picture: card.panel.ExerciseVoiceExplainButtonImage
        }
    }
    Row {
        id: marks
        x: Theme.margin
        y: chips.y + chips.height
        width: parent.width - 2 * x

        Mark {
            control: card.panel.LikeButton
            label: card.panel.LikeButtonText
            picture: card.panel.LikeButtonImage
            glyph: "thumb_up"
        }
        Mark {
            control: card.panel.DisLikeButton
            label: card.panel.DisLikeButtonText
            picture: card.panel.DisLikeButtonImage
            glyph: "thumb_down"
        }
        Mark {
            control: card.panel.StarButton
            label: card.panel.StarButtonText
            picture: card.panel.StarButtonImage
            glyph: "star"
        }
    }
}
