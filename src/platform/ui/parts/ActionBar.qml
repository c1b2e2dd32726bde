import QtQuick
import Zelmora

// The foot of a page: its one main button and, where there is a choice of day, the day picker.
Rectangle {
    id: bar

    property Button button
    property Label label
    property string glyph
    property Dropdown dayPicker

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.buttonHeight + 2 * Theme.gap + 16
    color: Theme.card

    Rectangle { width: parent.width; height: 2; color: Theme.line }
    DropdownBox { id: picker; x: Theme.margin; y: Theme.gap; dropdown: bar.dayPicker; overlay: bar.parent }
    PrimaryButton {
        x: bar.dayPicker ? picker.x + picker.width + Theme.gap : Theme.margin
        y: Theme.gap
        width: bar.width - x - Theme.margin
        control: bar.button
        label: bar.label
        glyph: bar.glyph
    }
}
