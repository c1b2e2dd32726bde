#pragma once

namespace zelmora {

// Exercises of the catalogue that tests name, each for the kind of set it stands for.

/// Counted repetitions with a weight.
inline constexpr int kBenchPress = 2567319;
/// Another counted chest exercise with a weight.
inline constexpr int kFly = 2662840;
/// Counted repetitions without a weight.
inline constexpr int kCrunches = 5749878;
/// As long as one can, without a weight.
inline constexpr int kPlank = 6602373;
/// A stretch held for half a minute.
inline constexpr int kCobraPose = 7948411;

} // namespace zelmora
