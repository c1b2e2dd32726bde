#pragma once

#include "catalogue/bodyparts/BodyPart.h"
#include "catalogue/data/texts/ExerciseTexts.h"
#include "catalogue/equipment/Equipment.h"
#include "catalogue/exercises/Exercise.h"
#include "catalogue/muscles/Muscle.h"
#include "catalogue/muscles/MuscleData.h"

#include <QVector3D>

#include <map>
#include <vector>

// The compiled-in tables, as they are written. Every call builds its table anew; the app reads each once, into the
// lookups of catalogue/. The records' members that depend on the language belong to the app and do not link here.

namespace zelmora {

/// The twelve exercise tables one after the other, without their coaching texts. An alias only names its source.
std::vector<Exercise> exerciseRows();
/// The coaching texts of the exercises that have any.
std::vector<ExerciseTexts> exerciseTexts();

std::vector<BodyPart> bodyPartRows();
std::vector<Equipment> equipmentRows();

/// The muscles that have no article. Together with `muscleArticles()` they make up the muscle model.
std::vector<Muscle> muscleRows();
std::vector<MuscleData> muscleArticles();

/// How far each object of the muscle model moves when the model is pulled fully apart, by object name.
/// In metres and left-handed: the figure's left is -x and its front +z.
std::map<QString, QVector3D> pullApartOffsets();

} // namespace zelmora
