import QtQuick
import Zelmora

// The skin of a BodyPartListLeftViewHolder.
ListRow {
    id: row

    readonly property BodyPartListLeftViewHolder cells: holder as BodyPartListLeftViewHolder
    readonly property bool highlighted: cells.BackgroundImage.color.a > 0
    readonly property bool editable: cells.AddButton.active || cells.DelButton.active

    label: cells.TitleText
    height: 150

    Card { anchors { fill: parent; bottomMargin: 12 } color: row.cells.BackgroundImage.color }
    Column {
        x: 20
        y: (row.height - 12 - height) / 2
        width: row.width - x - (row.editable ? buttons.width : x)
        spacing: 6

        CaptionText {
            width: parent.width
            label: row.label
            ink: row.highlighted ? "white" : Theme.slate
            size: 36
            weight: row.highlighted ? Font.Bold : Font.Medium
            horizontalAlignment: row.editable ? Text.AlignLeft : Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
        }
        Rectangle {
            visible: row.cells.ExerciseCountImage.active
            width: 64
            height: 40
            radius: height / 2
            color: row.highlighted ? "white" : Theme.accent

            LabelText {
                anchors.centerIn: parent
                control: row.cells.ExerciseCountText
                ink: row.highlighted ? Theme.accent : "white"
                size: Theme.captionSize
                weight: Font.Bold
            }
        }
    }
    Row {
        id: buttons
        x: row.width - width
        y: (row.height - 12 - height) / 2

        IconButton {
            control: row.cells.AddButton
            glyph: "add_circle_outline"
            ink: row.highlighted ? "white" : Theme.accent
            size: 52
        }
        IconButton {
            control: row.cells.DelButton
            glyph: "remove_circle_outline"
            ink: row.highlighted ? "white" : Theme.detail
            size: 52
        }
    }
}
