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
    /// For a start that does not hold the lock: says so in one line on standard error, and asks the holder to bring
    /// its window forward, waiting a moment at most.
    void giveWay() const;

private:
    QString m_dataDir;
    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
};

} // namespace zelmora
