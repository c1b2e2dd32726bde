import QtQuick
import Zelmora

// The heading of a group of cards in a page's column.
LabelText {
    width: parent ? parent.width : 0
    height: 90
    topPadding: 16
    size: Theme.headingSize
    weight: Font.Bold
}
