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
    TextInput {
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
        clip: text !== ""
        text: box.control ? box.control.text : ""
        maximumLength: box.control ? box.control.characterLimit : 0
        validator: box.control && box.control.digitsOnly ? digits : null
        inputMethodHints: box.control && box.control.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        wrapMode: box.multiline ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: box.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.accent
        font.family: Theme.textFont
        font.pixelSize: box.size
        // Steady, because a blinking cursor would redraw the whole window twice a second.
        cursorDelegate: Rectangle { width: 4; color: Theme.accent; visible: parent && parent.activeFocus }

        onTextEdited: box.control.text = text
        onAccepted: box.control.submit()
        onActiveFocusChanged: {
            box.control.focused = activeFocus
            if (activeFocus)
                box.control.select()
        }

        Accessible.role: Accessible.EditableText
        Accessible.name: placeholder.text

        RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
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
