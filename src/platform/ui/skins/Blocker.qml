import QtQuick

// Keeps taps, drags and the wheel from reaching what lies beneath its parent.
MouseArea {
    readonly property bool blocksPointer: true

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onPressed: forceActiveFocus() // A tap beside an input field takes the keyboard from it.
    onWheel: wheel => wheel.accepted = true
}
