import QtQuick
import Zelmora

ViewFrame {
    required property WorkoutPlansView view
}
