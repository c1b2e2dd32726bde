import QtQuick
import Zelmora

// The caption inside a button's skin. The button itself is what shakes, hides and is named.
Text {
    property Label label
    property color ink: Theme.ink
    property int size: Theme.rowSize
    property int weight: Font.Normal

    text: label ? label.text : ""
    textFormat: label && label.richText ? Text.StyledText : Text.PlainText
    color: label && label.hasColor ? label.color : ink
    font.family: Theme.textFont
    font.pixelSize: label && label.fontSize > 0 ? label.fontSize : size
    font.weight: weight
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
