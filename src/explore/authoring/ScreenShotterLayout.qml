import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property ScreenShotter view

    AuthorButton { y: 188; control: root.view.screenshotButton; glyph: "photo_camera" }
}
