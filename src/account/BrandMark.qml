import QtQuick
import Zelmora

// The logo above the app's name, centred.
Column {
    id: mark

    property Picture logo
    property Label name

    width: Theme.canvasWidth - 2 * Theme.margin
    topPadding: 100
    bottomPadding: 60
    spacing: 32

    PictureView { anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 260; control: mark.logo }
    LabelText { anchors.horizontalCenter: parent.horizontalCenter; control: mark.name; size: 60; weight: Font.Bold }
}
