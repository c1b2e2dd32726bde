#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelmora {

/// What came of reading a file of the data folder.
struct FileRead {
    enum class Status {
        Read,
        /// There is nothing under the name.
        Absent,
        /// The name is a FIFO, a device, a socket, a folder, a loop of links or a link that leads to none of those or
        /// nowhere: it is neither opened for reading nor written through.
        NotAPlainFile,
        /// It holds more than the cap, of which no more than one byte past it was read.
        TooLarge,
        /// It could not be opened or read for a reason of the system's, such as a right or an I/O error, which says
        /// nothing of what it holds.
        Failed,
    };

    Status status = Status::Absent;
    QByteArray contents;
    /// What the name is, or the system's reason, for the log and the user.
    QString reason;
};

/// Reads a plain file, or the plain file that a link leads to, whole, as long as it holds no more than `cap` bytes.
/// What the name is, is looked at before anything is opened, and what was opened is looked at again, so a FIFO or a
/// device is never read nor waited for. The cap is kept by the bytes actually read, not by the size the file reports.
FileRead readPlainFile(const QString& path, qint64 cap);

/// Whether a name is absent, or a plain file or a link to one that this process may open for reading.
bool isUsableFile(const QString& path);

/// What the name is when it is not a plain file nor a link to one, as a few words for the log; nothing when it is one,
/// or is absent.
std::optional<QString> oddKindOf(const QString& path);

/// Replaces the file in one step, readable by the user alone: the contents go to a copy beside it, which is synced and
/// renamed over it, and then the folder is synced, so that a power cut leaves either the old file or the new one. A
/// link is written where it leads, and only when it leads to a plain file; nothing else is ever written through. On
/// failure, a failed sync among them, it logs why and answers false; the old file is whole unless only the folder's
/// sync failed.
bool writePrivateFile(const QString& path, const QByteArray& contents);
/// The system's error number that the last write of this thread met, such as ENOSPC or EROFS; 0 when it succeeded or
/// failed for a reason of its own, such as a name that is not a plain file.
int lastWriteFailure();

/// Makes a plain file readable and writable by the user alone. A link is left as it is, and so are the rights of what
/// it leads to, which may lie outside the folder.
void keepToTheUserAlone(const QString& path);

/// Syncs the folder that holds the name, so that a rename or a removal in it survives a power cut. Nothing, or the
/// reason why not.
std::optional<QString> syncFolderOf(const QString& path);

} // namespace zelmora
