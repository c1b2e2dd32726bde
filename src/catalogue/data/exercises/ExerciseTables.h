#pragma once

#include "catalogue/exercises/Exercise.h"

#include <vector>

namespace zelmora {

// One table per body part. Its order is the body part's order everywhere, and a tap on the figure plays its first row.
// clang-format off
struct Body_Parts_Abs       { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Back      { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Biceps    { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Butt      { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Chest     { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Forearm   { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Low_Leg   { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Neck      { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Shoulder  { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Trapezius { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Triceps   { static std::vector<Exercise> exerciseList(); };
struct Body_Parts_Upper_Leg { static std::vector<Exercise> exerciseList(); };
// clang-format on

/// `CameraOffsetY` of an exercise done on the floor.
inline constexpr float kOnTheFloor = -0.4f;
/// `reps` of a stretch.
inline constexpr int kHoldHalfAMinute = -30;

/// The row that lists an exercise of another body part a second time.
Exercise aliasOf(int sourceID, const QString& sourceBodyPart);

/// Gives the rows what a whole table has in common.
std::vector<Exercise> listedUnder(const QString& bodyPart, std::vector<Exercise> rows);

} // namespace zelmora
