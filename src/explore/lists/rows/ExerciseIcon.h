#pragma once

namespace zelmora {

class Picture;

/// Shows an exercise's icon, which for an alias is its source's. ExerciseThumbnail.qml is the skin that goes with it.
void showExerciseIcon(Picture* picture, int exerciseID);

} // namespace zelmora
