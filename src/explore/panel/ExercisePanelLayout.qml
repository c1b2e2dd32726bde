import QtQuick
import Zelmora

ViewFrame {
    required property ExercisePanel view
}
