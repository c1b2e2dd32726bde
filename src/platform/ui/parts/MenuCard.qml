import QtQuick
import Zelmora

// A card of MenuRows, as high as those that show.
Card {
    default property alias rows: column.data

    width: Theme.canvasWidth - 2 * Theme.margin
    height: column.height

    Column { id: column; width: parent.width }
}
