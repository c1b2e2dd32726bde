#pragma once

#include "platform/storage/SqlDatabase.h"

namespace zelmora {

/// The file of routines and finished workouts. Each operation opens it and closes it again: a read changes nothing,
/// and a write makes the tables that are missing. A file that is locked, read-only or damaged is left as it is: the
/// operation logs why and answers false. Only inspectAndMend() sets a damaged file aside or adds what a table lacks.
class TrainingDatabase {
public:
    using Work = std::function<void(SqlDatabase&)>;

    /// What the inspection found the file to be, and what it did.
    struct Inspection {
        enum class Outcome {
            Whole,
            /// The damaged file was set aside and a new one put in its place.
            Renewed,
            // The file is left as it is, and nothing is made beside it, for one of these reasons.
            Locked,
            DiskFull,
            ReadOnlyFolder,
            NotAFolder,
            /// The file is a FIFO, a device, a socket, a folder, a loop of links or a link that leads nowhere.
            NotAPlainFile,
            Unreadable,
        };

        /// What keeps records that are read from being whole or from taking what is stored, which the user is told.
        enum class Flaw {
            None,
            /// A table is not laid out as the app keeps it, nor can it be made so: what can be read is read.
            Unmendable,
            /// The file, or its folder, cannot be written to, so nothing new can be stored.
            ReadOnly,
        };

        Outcome outcome = Outcome::Whole;
        /// Of records that are readable.
        Flaw flaw = Flaw::None;
        /// What the flaw is, in the engine's or the system's words.
        QString flawReason;
        /// The name of the damaged file that was set aside, when it was Renewed.
        QString damagedCopy;
        /// The file was found damaged, and left as it is for the reason of the outcome.
        bool isDamaged = false;

        bool isReadable() const { return outcome == Outcome::Whole || outcome == Outcome::Renewed; }
    };

    TrainingDatabase() = delete;

    /// Long enough for another program's write to end, and short enough that the start does not seem to hang.
    static constexpr std::chrono::milliseconds kLockWait{1500};

    static QString path();

    /// Runs before anything reads the file, at a start and whenever the records are to be read again, on any thread.
    /// It reads the whole file once; makes a file, whole, when there is none; sets a damaged one aside for a new one;
    /// adds the tables and columns that are missing; and keeps the file to the user alone. A file that another process
    /// holds locked is waited for a moment. A new file is made whole under another name before it takes the place of
    /// the old, so that where there is no room, or the folder cannot be written, everything is left as it was.
    /// `beforeMend` is called once the file has been read through, before anything is changed.
    static Inspection inspectAndMend(const std::function<void()>& beforeMend = {});

    /// Both answer false, and leave the file alone, where the RecordKeeper says that it must not be used from here.
    static bool read(const Work& work);
    /// One transaction.
    [[nodiscard]] static bool write(const Work& work);

    /// The present moment as the tables hold it: whole Unix seconds.
    static double timestamp();
};

} // namespace zelmora
