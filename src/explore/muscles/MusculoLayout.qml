import QtQuick
import Zelmora

ViewFrame {
    required property Musculo view
}
