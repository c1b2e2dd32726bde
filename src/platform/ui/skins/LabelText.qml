import QtQuick
import Zelmora

// The skin of a Label. `ink` and `size` hold until the label has a colour or a font size of its own.
CaptionText {
    property Label control
    readonly property string caption: text

    label: control
    visible: control !== null && control.active
    scale: control ? control.scale : 1

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
