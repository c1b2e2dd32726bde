import QtQuick
import QtQuick.Templates as T
import Zelmora

// The skin of a MySlider. Give it a `caption` for screen readers.
T.Slider {
    id: slider

    property MySlider control
    property string caption
    readonly property int knobSize: 68
    readonly property bool blocksPointer: true

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    implicitHeight: Theme.touch
    visible: control !== null && control.active
    from: control ? control.minValue : 0
    to: control ? control.maxValue : 1
    value: control ? control.value : 0
    stepSize: control && control.wholeNumbers ? 1 : 0
    snapMode: T.Slider.SnapAlways

    onMoved: control.value = value
    onPressedChanged: pressed ? control.OnBeginDrag() : control.OnEndDrag()

    Accessible.name: caption

    background: Rectangle {
        x: slider.knobSize / 2
        y: (slider.height - height) / 2
        width: slider.width - slider.knobSize
        height: 14
        radius: 7
        color: Theme.line

        Rectangle { width: slider.position * parent.width; height: parent.height; radius: 7; color: Theme.accent }
    }
    handle: Rectangle {
        x: slider.position * (slider.width - width)
        y: (slider.height - height) / 2
        width: slider.knobSize
        height: width
        radius: width / 2
        color: Theme.card
        border { width: 10; color: Theme.accent }
    }
}
