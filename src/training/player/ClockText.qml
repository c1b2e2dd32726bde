pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// The skin of a Label that holds a running time. Every digit gets the same width, so that the text does not twitch.
Row {
    id: clock

    required property Label control
    property color ink: Theme.ink
    property int size: Theme.rowSize
    property int weight: Font.Medium
    readonly property string caption: control.text

    Accessible.role: Accessible.StaticText
    Accessible.name: caption

    Repeater {
        model: clock.caption.length

        CaptionText {
            required property int index

            width: clock.size * (text === ":" ? 0.3 : 0.65)
            text: clock.caption.charAt(index)
            ink: clock.ink
            size: clock.size
            weight: clock.weight
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
