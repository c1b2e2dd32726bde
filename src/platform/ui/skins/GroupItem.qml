import QtQuick
import Zelmora

// Shows its children while its control is active.
Item {
    property Control control

    visible: !control || control.active
    scale: control ? control.scale : 1
}
