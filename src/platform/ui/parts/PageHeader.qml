import QtQuick
import Zelmora

// The header of a page: a back chevron and a centred title. Children stand at its right end. Over the stage the title
// stands on a plate, as the round buttons do.
Item {
    id: header

    property Label title
    property Button back
    property bool overStage: false
    default property alias actions: actionRow.data

    width: parent ? parent.width : 0
    height: Theme.headerHeight

    IconButton {
        id: backButton
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        control: header.back
        caption: Words.localized("返回", "Back")
        glyph: "chevron_left"
        ink: Theme.ink
        size: header.overStage ? 72 : 84
        overStage: header.overStage
    }
    StagePlate {
        anchors.centerIn: titleText
        width: titleText.contentWidth + 2 * Theme.gap
        height: Theme.stageDiscSize
        visible: header.overStage && titleText.visible && titleText.text !== ""
    }
    LabelText {
        id: titleText

        anchors.centerIn: parent
        width: header.width - 2 * (Math.max(backButton.width, actionRow.width) + Theme.gap)
        height: header.height
        control: header.title
        size: Theme.headingSize
        weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.detailSize
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
    }
}
