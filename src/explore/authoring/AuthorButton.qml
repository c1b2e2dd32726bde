import QtQuick
import Zelmora

// A button of the author's tools, which stand in a column at the left edge.
PrimaryButton {
    x: Theme.gap
    width: 280
    height: Theme.touch
    fill: Qt.alpha(Theme.slate, 0.8)
    size: Theme.captionSize
}
