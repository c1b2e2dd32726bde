#pragma once

#include "training/programs/data/RecommendProgram.h"

namespace zelmora {

/// The six recommended programs, and what the app's server knows and is told of them.
class RecommendProgramData {
public:
    enum class Event { Viewed, Started, AddedToMine, Finished };

    RecommendProgramData() = delete;

    /// No program is ever added or moved, so pointers to them stay good.
    static std::vector<RecommendProgram> Data;

    /// Null when no program has the id.
    static const RecommendProgram* find(int routineID);
    /// Logs an unknown id and answers with an empty text.
    static QString GetProgramName(int routineID);

    /// Asks the server how many people have trained each program; the counts arrive later.
    static void GetTrainedCount();
    /// Tells the server, without waiting for its answer.
    static void report(Event event, int routineID);
};

} // namespace zelmora
