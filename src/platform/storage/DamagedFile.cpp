#include "platform/storage/DamagedFile.h"

#include <QFile>
#include <QMutex>

#include <algorithm>
#include <utility>

namespace zelmora {

namespace {

QString nameOfCopy(const QString& path, int copy)
{
    return path + ".damaged" + (copy == 1 ? QString() : "." + QString::number(copy));
}

} // namespace

std::optional<QString> setAsideDamagedFile(const QString& path, const QStringList& sideSuffixes)
{
    for (int copy = 1;; ++copy) {
        const QString aside = nameOfCopy(path, copy);
        const auto isTaken = [&](const QString& suffix) { return QFile::exists(aside + suffix); };
        if (isTaken({}) || std::ranges::any_of(sideSuffixes, isTaken))
            continue;
        // Renaming never replaces a file, so when another process has just taken the name the next one is tried.
        if (!QFile::rename(path, aside)) {
            if (isTaken({}))
                continue;
            return std::nullopt;
        }
        // A journal left beside the new file would be played back into it.
        for (const QString& suffix : sideSuffixes) {
            if (QFile::exists(path + suffix))
                QFile::rename(path + suffix, aside + suffix);
        }
        // What the user kept there is theirs alone, whatever the damaged file allowed.
        for (const QString& suffix : QStringList{""} + sideSuffixes) {
            if (QFile::exists(aside + suffix))
                QFile::setPermissions(aside + suffix, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        return aside;
    }
}

namespace {

/// Files are read on more than one thread.
QMutex g_untoldLock;
QStringList g_untold;

} // namespace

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

} // namespace zelmora
