import QtQuick
import Zelmora

BottomSheet {
    id: root

    required property RoutineReview view

    component Heart: IconButton {
        required property ChoiceButton choice

        width: 150
        height: 140
        control: choice
        glyph: choice.chosen ? "favorite" : "favorite_border"
        ink: choice.chosen ? Theme.accent : Theme.faint
        size: 100
    }
    component Answer: TapArea {
        id: answer

        required property ChoiceButton choice
        property string glyph

        width: (parent.width - 2 * Theme.gap) / 3
        height: 200
        control: choice

        Card {
            anchors.fill: parent
            color: answer.choice.chosen ? Theme.accentWash : Theme.page
            border { width: answer.choice.chosen ? 4 : 0; color: Theme.accent }
        }
        IconGlyph {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            glyph: answer.glyph
            ink: answer.choice.chosen ? Theme.accent : Theme.detail
            size: 88
        }
        CaptionText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            label: answer.label
            size: Theme.detailSize
        }
    }

    title: view.titleText

    LabelText { width: root.innerWidth; control: root.view.starTitle; weight: Font.Medium }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Heart { choice: root.view.starButton1 }
        Heart { choice: root.view.starButton2 }
        Heart { choice: root.view.starButton3 }
        Heart { choice: root.view.starButton4 }
        Heart { choice: root.view.starButton5 }
    }
    LabelText { width: root.innerWidth; control: root.view.shareTitle; weight: Font.Medium }
    Row {
        width: root.innerWidth
        spacing: Theme.gap

        Answer { choice: root.view.shareButton1; label: root.view.shareButtonText01; glyph: "sentiment_dissatisfied" }
        Answer { choice: root.view.shareButton2; label: root.view.shareButtonText02; glyph: "sentiment_neutral" }
        Answer { choice: root.view.shareButton3; label: root.view.shareButtonText03; glyph: "sentiment_very_satisfied" }
    }
    TextBox { height: 240; control: root.view.reviewInputField; multiline: true }
    Row {
        id: buttons

        readonly property real buttonWidth: (root.innerWidth - spacing) / 2

        topPadding: 16
        spacing: Theme.gap

        PrimaryButton {
            width: buttons.buttonWidth
            control: root.view.CancelButton
            label: root.view.CancelButtonText
            fill: Theme.field
            ink: Theme.ink
        }
        PrimaryButton { width: buttons.buttonWidth; control: root.view.OKButton; label: root.view.OKButtonText }
    }
}
