#include "platform/process/InstanceLock.h"

#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QWindow>

#include <cstdio>

namespace zelmora {

namespace {

constexpr int kAnswerWaitMilliseconds = 1000;

/// Its socket lives where the system keeps such names, since a data folder's path may be too long for one.
QString serverNameFor(const QString& dataDir)
{
    const QByteArray folder = QDir(dataDir).canonicalPath().toUtf8();
    return "zelmora-" + QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(20);
}

void bringWindowsForward()
{
    logInfo("A later start on the same data folder asked for the window");
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->visibility() == QWindow::Hidden)
            continue;
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
    }
}

} // namespace

InstanceLock::InstanceLock(const QString& dataDir)
    : m_dataDir(dataDir), m_serverName(serverNameFor(dataDir)), m_lock(QDir(dataDir).filePath("instance.lock"))
{
    // The holder is known by its process alone: however long it runs, its lock never goes stale by age.
    m_lock.setStaleLockTime(0);
    if (!m_lock.tryLock(0) && m_lock.error() == QLockFile::LockFailedError) {
        // A process killed between making the file and writing its number into it leaves one that names nobody.
        qint64 pid = 0;
        QString host;
        QString application;
        if (!m_lock.getLockInfo(&pid, &host, &application) && m_lock.removeStaleLockFile())
            m_lock.tryLock(0);
    }
    if (!isHeld()) {
        m_isHeldByAnother = m_lock.error() == QLockFile::LockFailedError;
        if (!m_isHeldByAnother)
            logWarning("Cannot make the lock file ", m_lock.fileName(), ", so another start could run beside this one");
        return;
    }
    QFile::setPermissions(m_lock.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A socket left by a killed holder would keep the name taken.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_serverName))
        logWarning("A later start cannot ask for the window: ", m_server.errorString());
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
        while (QLocalSocket* later = m_server.nextPendingConnection()) {
            QObject::connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            later->disconnectFromServer();
            bringWindowsForward();
        }
    });
}

void InstanceLock::giveWay() const
{
    std::fprintf(stderr, "Zelmora is already running on the data folder %s\n", qPrintable(m_dataDir));
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(kAnswerWaitMilliseconds))
        socket.waitForDisconnected(kAnswerWaitMilliseconds);
}

} // namespace zelmora
