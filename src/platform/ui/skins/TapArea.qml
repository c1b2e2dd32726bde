import QtQuick
import Zelmora

// The bare skin of a Button: its children give the look, and fade while it is pressed.
MouseArea {
    id: area

    property Button control
    // The control that holds the caption, where that is not the button itself.
    property Label label: control
    property string caption: label ? label.text : ""
    property bool fades: true
    readonly property bool blocksPointer: true

    visible: control !== null && control.active
    scale: control ? control.scale : 1
    opacity: control && !control.interactable ? Theme.disabledOpacity
                                              : fades && containsPress ? Theme.pressedOpacity : 1
    onClicked: {
        if (control.interactable) {
            forceActiveFocus()
            control.click()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: area.control.click()
}
