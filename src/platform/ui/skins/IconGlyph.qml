import QtQuick
import Zelmora

// A glyph of the icon font, by its name. With a control, that may hide it, recolour it or choose another glyph.
Text {
    property Picture control
    property string glyph
    property color ink: Theme.slate
    property int size: Theme.iconSize

    width: size
    height: size
    visible: !control || control.active
    text: control && control.sprite !== "" ? control.sprite : glyph
    textFormat: Text.PlainText
    color: control && control.hasColor ? control.color : ink
    scale: control ? control.scale : 1
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
