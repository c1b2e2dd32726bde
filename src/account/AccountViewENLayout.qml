import QtQuick
import Zelmora

Page {
    required property AccountViewEN view
}
