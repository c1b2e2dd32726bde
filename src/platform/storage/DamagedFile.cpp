#include "platform/storage/DamagedFile.h"

#include <QFile>

#include <algorithm>

namespace zelmora {

std::optional<QString> setAsideDamagedFile(const QString& path, const QStringList& sideSuffixes)
{
    for (int copy = 1;; ++copy) {
        const QString aside = path + ".damaged" + (copy == 1 ? QString() : "." + QString::number(copy));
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

} // namespace zelmora
