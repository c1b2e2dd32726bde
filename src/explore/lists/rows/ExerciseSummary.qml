import QtQuick
import Zelmora

// What every row of an exercise shows: its icon, its name, a detail and the tag of a stretch. Give it the row's
// rectangle, less whatever stands at the row's right end. Children stand below the detail.
Item {
    id: summary

    property Picture picture
    property Label title
    property Label detail
    property Label tag
    property int inset: 20
    property int iconSize: height - 2 * inset
    // How many lines the name and the detail may take together.
    property int lines: 3
    default property alias extras: words.data

    implicitHeight: 220

    ExerciseThumbnail {
        id: thumbnail
        x: summary.inset
        anchors.verticalCenter: parent.verticalCenter
        picture: summary.picture
        size: summary.iconSize
    }
    Column {
        id: words
        anchors { left: thumbnail.right; leftMargin: Theme.gap; right: parent.right; rightMargin: summary.inset }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Rectangle {
            visible: summary.tag !== null && summary.tag.active
            width: tagText.implicitWidth + 28
            height: 38
            radius: 12
            color: Qt.alpha(Theme.success, 0.14)

            LabelText {
                id: tagText
                anchors.centerIn: parent
                control: summary.tag
                ink: Qt.darker(Theme.success, 1.4)
                size: 24
                weight: Font.DemiBold
            }
        }
        LabelText {
            id: name
            width: parent.width
            control: summary.title
            weight: Font.Medium
            wrapMode: Text.Wrap
            maximumLineCount: Math.max(1, summary.lines - 1)
        }
        LabelText {
            width: parent.width
            control: summary.detail
            visible: control !== null && control.active && text !== ""
            ink: Theme.detail
            size: Theme.detailSize
            wrapMode: Text.Wrap
            maximumLineCount: Math.max(1, summary.lines - name.lineCount)
        }
    }
}
