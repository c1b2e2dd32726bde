pragma ComponentBehavior: Bound
import QtQuick
import Zelmora

// The skin of a Dropdown. Its options unfold over `overlay`, the root of the layout, on the side with more room.
TapArea {
    id: box

    property Dropdown dropdown
    required property Item overlay

    control: dropdown
    implicitWidth: 400
    implicitHeight: Theme.buttonHeight

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.field }
    CaptionText {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: arrow.width + Theme.gap }
        label: box.label
        weight: Font.Medium
    }
    IconGlyph {
        id: arrow
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        glyph: "unfold_more"
        size: 48
    }

    TapArea {
        id: backdrop

        readonly property point corner: visible ? box.mapToItem(box.overlay, 0, 0) : Qt.point(0, 0)

        parent: box.overlay
        anchors.fill: parent
        z: 1
        control: box.dropdown ? box.dropdown.dropdownBackdrop : null
        caption: Words.localized("关闭", "Close")
        fades: false
        visible: box.dropdown !== null && box.dropdown.expanded

        Rectangle { anchors.fill: parent; color: Theme.mask; opacity: 0.5 }
        Card {
            x: Math.min(backdrop.corner.x, backdrop.width - width - Theme.margin)
            y: backdrop.corner.y > backdrop.height / 2 ? backdrop.corner.y - height - 12
                                                       : backdrop.corner.y + box.height + 12
            width: Math.max(box.width, 400)
            height: options.height

            Column {
                id: options
                width: parent.width

                Repeater {
                    model: box.dropdown ? box.dropdown.optionButtons : []

                    TextButton {
                        required property Button modelData
                        required property int index

                        width: options.width
                        control: modelData
                        ink: index === box.dropdown.value ? Theme.accent : Theme.ink
                    }
                }
            }
        }
    }
}
