import QtQuick
import Zelmora

// The root of a SheetView's layout: a white sheet at the foot of the screen, as high as its column of children.
ViewFrame {
    id: sheet

    property Label title
    property Button close
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property real innerWidth: column.width

    SheetMask { sheet: sheet.control as SheetView }
    Card {
        y: sheet.height - height + radius
        width: sheet.width
        height: column.y + column.height + Theme.padding + radius
        radius: 44

        Blocker {}
        PageHeader {
            id: header
            visible: sheet.title !== null || sheet.close !== null
            title: sheet.title

            IconButton {
                control: sheet.close
                caption: Words.localized("关闭", "Close")
                glyph: "close"
                ink: Theme.detail
            }
        }
        Column {
            id: column
            x: Theme.margin
            y: header.visible ? header.height : Theme.padding
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
        }
    }
}
