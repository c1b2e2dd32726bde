#include "platform/storage/DamagedFile.h"

#include "platform/Log.h"
#include "platform/storage/PrivateFile.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmora {

namespace {

/// As large as a file of the app's values may be.
constexpr qint64 kLargestCopy = 50 << 20;

QString nameOfCopy(const QString& path, int copy)
{
    return path + ".damaged" + (copy == 1 ? QString() : "." + QString::number(copy));
}

/// Whether anything at all has the name, a link that leads nowhere among them.
bool isTaken(const QString& path)
{
    struct stat named {};
    return ::lstat(QFile::encodeName(path).constData(), &named) == 0;
}

/// Renames without ever replacing what has the new name. Where the file system cannot promise that, the look just
/// before must do.
bool renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !isTaken(to) && std::rename(source.constData(), target.constData()) == 0;
}

} // namespace

std::optional<QString> setAsideDamagedFile(const QString& path, const QStringList& sideSuffixes)
{
    for (int copy = 1;; ++copy) {
        const QString aside = nameOfCopy(path, copy);
        const auto isTakenWith = [&](const QString& suffix) { return isTaken(aside + suffix); };
        if (isTakenWith({}) || std::ranges::any_of(sideSuffixes, isTakenWith))
            continue;
        // When another process has just taken the name the next one is tried.
        if (!renameWithoutReplacing(path, aside)) {
            if (errno == EEXIST || isTaken(aside))
                continue;
            return std::nullopt;
        }
        // A journal left beside the new file would be played back into it.
        for (const QString& suffix : sideSuffixes) {
            if (isTaken(path + suffix))
                renameWithoutReplacing(path + suffix, aside + suffix);
        }
        // What the user kept there is theirs alone, whatever the damaged file allowed.
        for (const QString& suffix : QStringList{""} + sideSuffixes)
            keepToTheUserAlone(aside + suffix);
        // Undone by a power cut, the rename would only set the file aside again at the next start.
        if (const std::optional<QString> unsynced = syncFolderOf(path))
            logWarning("Cannot sync the folder of ", aside, ": ", *unsynced);
        return aside;
    }
}

namespace {

/// Files are read on more than one thread.
QMutex g_untoldLock;
QStringList g_untold;
std::vector<UnusableFile> g_untoldUnusable;
QSet<QString> g_seenUnusable;

} // namespace

std::optional<QString> keepCopyOfDamagedFile(const QString& path,
                                             const std::function<bool(const QByteArray&)>& holdsDamage)
{
    const FileRead file = readPlainFile(path, kLargestCopy);
    if (file.status != FileRead::Status::Read)
        return std::nullopt;
    const QByteArray& contents = file.contents;
    if (const std::optional<QString> last = lastDamagedCopy(path)) {
        if (const FileRead copy = readPlainFile(*last, kLargestCopy); copy.status == FileRead::Status::Read) {
            const QByteArray& held = copy.contents;
            if (holdsDamage ? holdsDamage(held) : held == contents)
                return std::nullopt;
        }
    }
    for (int number = 1;; ++number) {
        const QString name = nameOfCopy(path, number);
        if (isTaken(name))
            continue;
        QFile copy(name);
        // Never over a copy that another process has just made.
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (isTaken(name))
                continue;
            return std::nullopt;
        }
        // On the disk before the file that it keeps is written again.
        if (copy.write(contents) != contents.size() || !copy.flush() || ::fsync(copy.handle()) != 0) {
            copy.close();
            QFile::remove(name);
            return std::nullopt;
        }
        // A copy undone by a power cut would be made again at the next read.
        if (const std::optional<QString> unsynced = syncFolderOf(name))
            logWarning("Cannot sync the folder of ", name, ": ", *unsynced);
        return name;
    }
}

void tellOfDamagedCopy(const QString& copy)
{
    const QMutexLocker lock(&g_untoldLock);
    g_untold += copy;
}

bool hasDamagedCopiesToTell()
{
    const QMutexLocker lock(&g_untoldLock);
    return !g_untold.isEmpty();
}

QStringList takeDamagedCopiesToTell()
{
    const QMutexLocker lock(&g_untoldLock);
    return std::exchange(g_untold, {});
}

std::optional<QString> lastDamagedCopy(const QString& path)
{
    std::optional<QString> last;
    for (int copy = 1; QFile::exists(nameOfCopy(path, copy)); ++copy)
        last = nameOfCopy(path, copy);
    return last;
}

bool tellOfUnusableFile(const QString& path, Unusable why, const QString& reason)
{
    const QMutexLocker lock(&g_untoldLock);
    if (g_seenUnusable.contains(path))
        return false;
    g_seenUnusable.insert(path);
    g_untoldUnusable.push_back({path, why});
    logWarning("Cannot use ", path, ": ", reason, ". It is left as it is, and the app goes on without it");
    return true;
}

bool hasUnusableFilesToTell()
{
    const QMutexLocker lock(&g_untoldLock);
    return !g_untoldUnusable.empty();
}

std::vector<UnusableFile> takeUnusableFilesToTell()
{
    const QMutexLocker lock(&g_untoldLock);
    return std::exchange(g_untoldUnusable, {});
}

} // namespace zelmora
