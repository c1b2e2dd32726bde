import QtQuick
import Zelmora

// The skin of a ChoiceButton that shares the width of a card with one other.
TapArea {
    id: tile

    required property ChoiceButton choice
    property string glyph

    control: choice
    implicitWidth: (Theme.canvasWidth - 2 * Theme.margin - 2 * Theme.padding - Theme.gap) / 2
    implicitHeight: Theme.touch

    Accessible.role: Accessible.RadioButton
    Accessible.checked: choice.chosen

    Card {
        anchors.fill: parent
        color: tile.choice.chosen ? Theme.accentWash : Theme.page
        border { width: tile.choice.chosen ? 4 : 0; color: Theme.accent }
    }
    Row {
        anchors.centerIn: parent
        spacing: 16

        IconGlyph { height: tile.height; glyph: tile.glyph; ink: tile.choice.chosen ? Theme.accent : Theme.faint; size: 48 }
        CaptionText {
            height: tile.height
            label: tile.label
            ink: tile.choice.chosen ? Theme.ink : Theme.detail
            size: 36
            weight: Font.Medium
        }
    }
}
