#include "platform/process/InstanceLock.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QSysInfo>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmora {

namespace {

constexpr int kAnswerWaitMilliseconds = 1000;

/// A holder that quits removes the file, so a start that opened it just before may lock a file that is no longer
/// there while a third makes a new one. Such a start opens the file again, and a few times are more than enough.
constexpr int kOpenAttempts = 3;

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

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

enum class Lock { kTaken, kHeldByAnother, kFailed };

Lock lockExclusively(int descriptor)
{
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return Lock::kTaken;
    return errno == EWOULDBLOCK ? Lock::kHeldByAnother : Lock::kFailed;
}

/// Whether the open file is still the one that the path names, itself and not through a link.
bool isNamedBy(int descriptor, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

/// The file is never followed out of the folder, nor waited for, and only a plain file is locked, written or removed:
/// what else has its name is left as it is.
int openLockFile(const QByteArray& path, int access)
{
    const int file =
        ::open(path.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct stat opened {};
    if (file >= 0 && (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode))) {
        ::close(file);
        errno = EINVAL;
        return -1;
    }
    return file;
}

void closeDescriptor(int& descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

/// Says who holds the lock, for a person who finds the file. On a full disk it says nothing, and the lock holds all
/// the same.
void writeHolder(int file, const QString& path)
{
    const QByteArray holder = QString("Zelmora, process %1 on %2\n")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QSysInfo::machineHostName())
                                  .toUtf8();
    if (::write(file, holder.constData(), holder.size()) != holder.size() || ::ftruncate(file, holder.size()) != 0)
        logInfo("Cannot write who holds ", path, ": ", lastSystemError());
}

} // namespace

InstanceLock::InstanceLock(const QString& dataDir)
    : m_dataDir(dataDir), m_filePath(QDir(dataDir).filePath("instance.lock")), m_serverName(serverNameFor(dataDir))
{
    // Opening a folder to read it needs no room, nor any right to change it.
    m_folder = ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        logWarning("Cannot open the data folder ", dataDir, " to lock it: ", lastSystemError());
    } else if (const Lock lock = lockExclusively(m_folder); lock != Lock::kTaken) {
        if (lock == Lock::kHeldByAnother) {
            m_isHeldByAnother = true;
            return;
        }
        logWarning("Cannot lock the data folder ", dataDir, ": ", lastSystemError());
        closeDescriptor(m_folder);
    }
    lockFile();
    if (m_isHeldByAnother)
        return;
    if (m_folder < 0 && m_file < 0) {
        // Nothing can be kept there then, and a later start finds the same.
        logWarning("Runs without a lock on the data folder ", dataDir, ": neither it nor its lock file can be locked");
        return;
    }
    listenForLaterStarts();
}

void InstanceLock::lockFile()
{
    const QByteArray path = QFile::encodeName(m_filePath);
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        int file = openLockFile(path, O_RDWR | O_CREAT);
        const bool isWritable = file >= 0;
        const int whyNotMade = errno;
        // A file that the disk or the folder does not let this start change can still be locked.
        const auto isOdd = [] { return errno == EINVAL || errno == ELOOP || errno == ENXIO; };
        if (!isWritable && !isOdd())
            file = openLockFile(path, O_RDONLY);
        // Where there is no file to be opened for reading, what kept it from being made is the reason.
        if (file < 0 && errno == ENOENT)
            errno = whyNotMade;
        if (file < 0) {
            if (m_folder >= 0)
                logInfo("Cannot use the lock file ", m_filePath, " (",
                        isOdd() ? QString("it is not a plain file") : lastSystemError(),
                        "), so the lock on the folder alone keeps other starts out");
            return;
        }
        switch (lockExclusively(file)) {
        case Lock::kTaken:
            if (!isNamedBy(file, path)) {
                closeDescriptor(file);
                continue;
            }
            m_file = file;
            if (isWritable)
                writeHolder(m_file, m_filePath);
            return;
        case Lock::kHeldByAnother:
            m_isHeldByAnother = true;
            closeDescriptor(file);
            return;
        case Lock::kFailed:
            logWarning("Cannot lock ", m_filePath, ": ", lastSystemError());
            closeDescriptor(file);
            return;
        }
    }
}

void InstanceLock::listenForLaterStarts()
{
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

InstanceLock::~InstanceLock()
{
    m_server.close();
    // Removed while still locked, so that no later start locks it in between; one that opened it just before sees that
    // the path no longer names it.
    if (const QByteArray path = QFile::encodeName(m_filePath); m_file >= 0 && isNamedBy(m_file, path))
        ::unlink(path.constData());
    closeDescriptor(m_file);
    closeDescriptor(m_folder);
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
