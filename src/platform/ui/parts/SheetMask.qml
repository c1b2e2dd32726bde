import QtQuick
import Zelmora

// What lies behind a sheet or dialog: it always stops taps, and dims the screen while the sheet's mask is on.
Item {
    id: backdrop

    property SheetView sheet

    anchors.fill: parent

    Blocker {}
    TapArea {
        anchors.fill: parent
        control: backdrop.sheet ? backdrop.sheet.mask : null
        fades: false

        Rectangle { anchors.fill: parent; color: Theme.mask }
    }
}
