#pragma once

#include "platform/storage/SqlDatabase.h"

namespace zelmora {

/// The file of routines and finished workouts. Each operation opens it, makes the tables that are missing, and closes
/// it again. A file that is locked, read-only or damaged is left as it is: the operation logs why and answers false.
class TrainingDatabase {
public:
    using Work = std::function<void(SqlDatabase&)>;

    TrainingDatabase() = delete;

    static QString path();

    static bool read(const Work& work);
    /// One transaction.
    [[nodiscard]] static bool write(const Work& work);

    /// The present moment as the tables hold it: whole Unix seconds.
    static double timestamp();
};

} // namespace zelmora
