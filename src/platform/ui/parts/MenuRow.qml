import QtQuick
import Zelmora

// A row of a card that leads somewhere: an optional glyph, the caption, an optional value and a chevron.
TapArea {
    id: row

    property string glyph
    property Label value
    property bool chevron: true
    property bool divider: !Positioner.isLastItem
    property color ink: Theme.ink
    property int size: Theme.rowSize

    implicitWidth: parent ? parent.width : 0
    implicitHeight: Theme.rowHeight

    IconGlyph {
        id: icon
        x: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        visible: row.glyph !== ""
        glyph: row.glyph
        size: 52
    }
    CaptionText {
        id: text
        x: icon.visible ? icon.x + icon.width + Theme.gap : Theme.padding
        width: (valueText.visible ? valueText.x : arrow.x) - x - Theme.gap
        height: parent.height
        label: row.label
        ink: row.ink
        size: row.size
        // A long caption takes a second line before it is cut short.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.95
    }
    LabelText {
        id: valueText
        anchors { right: row.chevron ? arrow.left : parent.right; rightMargin: row.chevron ? 0 : Theme.padding }
        width: Math.min(implicitWidth, row.width / 2)
        height: parent.height
        control: row.value
        ink: Theme.detail
        size: 36
    }
    IconGlyph {
        id: arrow
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: row.chevron
        glyph: "chevron_right"
        ink: Theme.faint
    }
    Rectangle {
        anchors { left: text.left; right: parent.right; rightMargin: Theme.padding; bottom: parent.bottom }
        visible: row.divider
        height: 2
        color: Theme.line
    }
}
