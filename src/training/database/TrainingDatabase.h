#pragma once

#include "platform/storage/SqlDatabase.h"

namespace zelmora {

/// The file of routines and finished workouts. Each operation opens it, makes the tables that are missing, and closes
/// it again. A file that is locked, read-only or damaged is left as it is: the operation logs why and answers false.
/// Only the look at the start sets a damaged file aside.
class TrainingDatabase {
public:
    using Work = std::function<void(SqlDatabase&)>;

    /// What the start found the file to be.
    struct Opening {
        enum class Outcome { Whole, Renewed, Locked, Unreadable };

        Outcome outcome = Outcome::Whole;
        /// The name of the damaged file that was set aside, when it was Renewed.
        QString damagedCopy;

        bool isReadable() const { return outcome == Outcome::Whole || outcome == Outcome::Renewed; }
    };

    TrainingDatabase() = delete;

    static QString path();

    /// Runs before anything reads the file at a start, on any thread. It reads the whole file once, sets it aside and
    /// makes a new one when it is damaged, adds the columns a table lacks, and keeps the file to the user alone. A file
    /// that another process holds locked is waited for a moment and then left as it is, as is one that cannot be read
    /// for any other reason.
    static Opening open();

    static bool read(const Work& work);
    /// One transaction.
    [[nodiscard]] static bool write(const Work& work);

    /// The present moment as the tables hold it: whole Unix seconds.
    static double timestamp();
};

} // namespace zelmora
