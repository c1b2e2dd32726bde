import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property CaptureCamera view

    Column {
        y: 320
        spacing: 12

        AuthorButton { control: root.view.captureWithUIButton; glyph: "videocam" }
        AuthorButton { control: root.view.captureWithoutUIButton; glyph: "videocam" }
        LabelText { x: Theme.margin; control: root.view.captureFromCameraText; size: Theme.captionSize }
    }
}
