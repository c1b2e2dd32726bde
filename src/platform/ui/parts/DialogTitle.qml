import QtQuick
import Zelmora

// The heading of a DialogFrame.
LabelText {
    width: parent ? parent.width : 0
    size: Theme.headingSize
    weight: Font.DemiBold
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}
