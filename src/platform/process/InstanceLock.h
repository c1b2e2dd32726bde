#pragma once

#include <QLocalServer>
#include <QLockFile>

namespace zelmora {

/// Keeps a second start on one data folder from running beside the first, whose files it would share. The holder
/// listens for later starts and brings its window forward when one asks. A lock left by a killed process is taken
/// over: the lock file names the process, which no longer runs.
class InstanceLock {
public:
    explicit InstanceLock(const QString& dataDir);
    Q_DISABLE_COPY_MOVE(InstanceLock)

    bool isHeld() const { return m_lock.isLocked(); }
    /// Whether this start may go on: it holds the lock, or no other does and the lock file cannot be made, as on a full
    /// disk, where the app must still show what it has.
    bool mayRun() const { return isHeld() || !m_isHeldByAnother; }
    /// For a start that may not run: says so in one line on standard error, and asks the holder to bring
    /// its window forward, waiting a moment at most.
    void giveWay() const;

private:
    QString m_dataDir;
    QString m_serverName;
    QLockFile m_lock;
    bool m_isHeldByAnother = false;
    QLocalServer m_server;
};

} // namespace zelmora
