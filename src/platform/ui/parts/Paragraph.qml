import QtQuick
import Zelmora

// A few sentences of running text.
LabelText {
    width: parent ? parent.width : 0
    ink: Theme.slate
    size: 34
    lineHeight: 1.2
    wrapMode: Text.Wrap
}
