import QtQuick
import Zelmora

Page {
    required property AccountView view
}
