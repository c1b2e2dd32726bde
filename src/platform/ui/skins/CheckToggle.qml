import QtQuick
import Zelmora

// The skin of a Toggle: a box and its caption.
TapArea {
    id: box

    property Toggle toggle
    readonly property bool on: toggle !== null && toggle.isOn

    control: toggle
    implicitWidth: mark.width + text.anchors.leftMargin + text.implicitWidth
    implicitHeight: Math.max(Theme.touch, text.implicitHeight)

    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    IconGlyph {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        glyph: box.on ? "check_box" : "check_box_outline_blank"
        ink: box.on ? Theme.accent : Theme.faint
    }
    CaptionText {
        id: text
        anchors { left: mark.right; leftMargin: 20; right: parent.right; verticalCenter: parent.verticalCenter }
        label: box.label
        size: 36
        wrapMode: Text.Wrap
    }
}
