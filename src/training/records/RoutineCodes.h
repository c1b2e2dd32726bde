#pragma once

namespace zelmora {

// The codes that routines and programs are stored and uploaded with.

/// `goal`
inline constexpr int kGainMuscle = 1;
inline constexpr int kLoseFat = 2;
/// `sceneVersion`
inline constexpr int kGym = 1;
inline constexpr int kHome = 3;
/// `gender`
inline constexpr int kMale = 1;
inline constexpr int kFemale = 2;
/// A code or a year of birth that was not chosen, or the id of a routine that is not stored yet.
inline constexpr int kUnset = -1;

inline constexpr int kMostUserRoutines = 3;
/// As many as can be typed for a number of sets, repetitions, seconds or kilograms.
inline constexpr int kMostTyped = 9999;

/// Whether a number read from a file or the database is one that could have been typed; a damaged one could make a
/// workout of two thousand million sets.
constexpr bool isTypeable(int number)
{
    return number >= -kMostTyped && number <= kMostTyped;
}
inline constexpr int kDefaultRestSeconds = 30;
inline constexpr int kLongestRestSeconds = kMostTyped;

/// A rest read from a file or the database, or the default where it is none that could have been chosen.
constexpr int usableRestSeconds(int stored)
{
    return stored >= 1 && stored <= kLongestRestSeconds ? stored : kDefaultRestSeconds;
}
inline constexpr auto kWeightUnit = "kg";

/// Routines of every kind share one range of ids, which finished workouts store.
enum class RoutineKind { User, BodyPart, Program };

constexpr RoutineKind routineKind(int routineID)
{
    constexpr int kFirstBodyPartID = 10000;
    constexpr int kFirstProgramID = 20000;
    if (routineID < kFirstBodyPartID)
        return RoutineKind::User;
    return routineID < kFirstProgramID ? RoutineKind::BodyPart : RoutineKind::Program;
}

} // namespace zelmora
