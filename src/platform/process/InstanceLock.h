#pragma once

#include <QLocalServer>
#include <QString>

namespace zelmora {

/// Keeps a second start on one data folder from running beside the first, whose files it would share. The holder
/// listens for later starts and brings its window forward when one asks.
///
/// The lock is the kernel's: an exclusive `flock` on the data folder itself and on its `instance.lock`, each held on a
/// descriptor that stays open for the life of the process and is let go by the kernel when the process ends, however it
/// ends. So a start is refused exactly when another live process holds one of them, whatever any file says; what
/// `instance.lock` says, the process and its host, is for people only. The folder's own lock needs no room on the disk,
/// so a full disk, on which the file may not exist and cannot be made, never lets two starts run side by side. The file
/// is locked as well: earlier versions of the app locked only the file, and some file systems lock files but not
/// folders.
class InstanceLock {
public:
    explicit InstanceLock(const QString& dataDir);
    ~InstanceLock();
    Q_DISABLE_COPY_MOVE(InstanceLock)

    /// Whether this start may go on: no other live process holds the folder. It holds the lock itself, unless neither
    /// the folder nor the file can be locked, as when the folder cannot even be made: nothing can be kept there then,
    /// so the start runs to show what it has.
    bool mayRun() const { return !m_isHeldByAnother; }
    /// For a start that may not run: says so in one line on standard error, and asks the holder to bring
    /// its window forward, waiting a moment at most.
    void giveWay() const;

private:
    void lockFile();
    void listenForLaterStarts();

    QString m_dataDir;
    QString m_filePath;
    QString m_serverName;
    int m_folder = -1;
    int m_file = -1;
    bool m_isHeldByAnother = false;
    QLocalServer m_server;
};

} // namespace zelmora
