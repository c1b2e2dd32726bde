import QtQuick
import Zelmora

// A button that is only a glyph. Give it a `caption` for screen readers. Over the stage it stands on a plate, so that
// it reads over any scene.
TapArea {
    id: button

    property string glyph
    property Picture picture
    property color ink: Theme.slate
    property int size: Theme.iconSize
    property bool overStage: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    StagePlate {
        anchors.centerIn: parent
        width: Theme.stageDiscSize
        height: width
        visible: button.overStage
    }
    IconGlyph {
        anchors.centerIn: parent
        control: button.picture
        glyph: button.glyph
        ink: button.ink
        size: button.size
    }
}
