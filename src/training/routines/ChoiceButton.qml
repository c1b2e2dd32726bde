import QtQuick
import Zelmora

// One of a pair of choices that stand side by side in a card.
TapArea {
    id: choice

    required property Toggle toggle
    property string glyph

    control: toggle
    implicitWidth: (Theme.canvasWidth - 2 * Theme.margin - 2 * Theme.padding - Theme.gap) / 2
    implicitHeight: Theme.touch

    Accessible.role: Accessible.RadioButton
    Accessible.checked: toggle.isOn

    Card {
        anchors.fill: parent
        color: choice.toggle.isOn ? Theme.accentWash : Theme.page
        border { width: choice.toggle.isOn ? 4 : 0; color: Theme.accent }
    }
    Row {
        anchors.centerIn: parent
        spacing: 16

        IconGlyph { height: choice.height; glyph: choice.glyph; ink: choice.toggle.isOn ? Theme.accent : Theme.faint; size: 48 }
        CaptionText {
            height: choice.height
            label: choice.label
            ink: choice.toggle.isOn ? Theme.ink : Theme.detail
            size: 36
            weight: Font.Medium
        }
    }
}
