pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// The skin of an InputField.
Rectangle {
    id: box

    property InputField control
    property bool multiline: false
    property int size: Theme.rowSize
    property int leftPadding: Theme.padding
    property int rightPadding: Theme.padding
    readonly property string caption: input.text !== "" ? input.text : placeholder.text
    readonly property bool blocksPointer: true
    readonly property bool wantsKeyboard: visible && control !== null && control.focused

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    implicitHeight: Theme.touch
    visible: control !== null && control.active
    radius: Theme.corner
    color: Theme.field

    onWantsKeyboardChanged: input.followKeyboardWish()
    Component.onCompleted: input.followKeyboardWish()

    // A tap in the margins, on the magnifier say, still gives the field the keyboard.
    MouseArea {
        anchors.fill: parent
        onPressed: input.forceActiveFocus()
    }
    TypedText {
        id: input

        function followKeyboardWish() {
            if (box.wantsKeyboard)
                forceActiveFocus()
            else
                focus = false
        }

        // The text scrolls inside the margins, so that none of it runs under an icon or into the rounded edge.
        anchors {
            fill: parent
            leftMargin: box.leftPadding
            rightMargin: box.rightPadding
            topMargin: box.multiline ? Theme.gap : 0
            bottomMargin: anchors.topMargin
        }
        clip: text !== "" || preeditText !== ""
        text: box.control ? box.control.text : ""
        maximumLength: box.control ? box.control.characterLimit : 0
        digitsOnly: box.control !== null && box.control.digitsOnly
        wrap: box.multiline
        font.family: Theme.textFont
        font.pixelSize: box.size

        onTextEdited: box.control.text = text
        onAccepted: box.control.submit()
        onActiveFocusChanged: {
            box.control.focused = activeFocus
            if (activeFocus)
                box.control.select()
        }

        Accessible.role: Accessible.EditableText
        Accessible.name: placeholder.text

        // What is laid out, moved by as much as the text has scrolled.
        Item {
            x: -input.scroll.x
            y: -input.scroll.y

            Repeater {
                model: input.selectionRectangles
                Rectangle {
                    required property rect modelData
                    x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
                    color: Theme.accent
                    opacity: 0.35
                }
            }
            // Each piece is laid out by itself, and again only when its own text changes.
            Repeater {
                model: input.pieces
                Text {
                    required property string piece
                    required property real pieceX
                    required property real pieceBaseline
                    x: pieceX
                    y: pieceBaseline - baselineOffset
                    // A line scrolled away above would otherwise show the tails of its emoji at the top.
                    visible: pieceBaseline > input.scroll.y
                    text: piece
                    textFormat: Text.PlainText
                    font: input.font
                    color: Theme.ink
                }
            }
            // What an input method is composing is underlined until it is committed.
            Repeater {
                model: input.preeditRectangles
                Rectangle {
                    required property rect modelData
                    x: modelData.x; y: modelData.y + modelData.height - height; width: modelData.width; height: 3
                    color: Theme.ink
                }
            }
            // Steady, because a blinking cursor would redraw the whole window twice a second.
            Rectangle {
                x: input.cursorRectangle.x
                y: input.cursorRectangle.y
                width: input.cursorRectangle.width
                height: input.cursorRectangle.height
                color: Theme.accent
                visible: input.activeFocus
            }
        }
    }
    CaptionText {
        id: placeholder
        anchors { fill: parent; leftMargin: box.leftPadding; rightMargin: box.rightPadding; topMargin: input.anchors.topMargin }
        visible: input.text === "" && input.preeditText === ""
        text: box.control ? box.control.placeholder : ""
        ink: Theme.detail
        size: box.size
        wrapMode: box.multiline ? Text.Wrap : Text.NoWrap
        verticalAlignment: box.multiline ? Text.AlignTop : Text.AlignVCenter
    }
}
