import QtQuick
import Zelmora

// A white card on the grey page.
Rectangle {
    radius: Theme.corner
    color: Theme.card
}
