import QtQuick
import Zelmora

// What stands in place of a list or chart that has nothing to show.
GroupItem {
    id: empty

    property string glyph
    property Label title
    property Label note

    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    implicitHeight: column.height + 2 * Theme.padding

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.padding
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 132
            height: width
            radius: width / 2
            color: Theme.accentWash

            IconGlyph { anchors.centerIn: parent; glyph: empty.glyph; ink: Theme.accent; size: 68 }
        }
        LabelText {
            width: parent.width
            control: empty.title
            weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        LabelText {
            width: parent.width
            control: empty.note
            ink: Theme.detail
            size: Theme.detailSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
