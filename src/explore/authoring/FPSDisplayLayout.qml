import QtQuick
import Zelmora

ViewFrame {
    id: root

    required property FPSDisplay view

    LabelText { x: 100; y: 100; control: root.view.frameTimeText; size: root.height * 2 / 100 }
}
