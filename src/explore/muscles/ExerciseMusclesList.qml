import QtQuick
import Zelmora

// The skin of an ExerciseMusclesScrollListView: a strip of tiles.
RowList {
    width: 240
}
