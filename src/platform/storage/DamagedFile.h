#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zelmora {

/// Moves a file that cannot be read out of the way, to its name plus ".damaged", or ".damaged.2" and so on when an
/// earlier copy holds that name: whatever the user may still want from it is kept, and never over an earlier one. A
/// link is moved as the link, leading where it led. The side files named after it (its name and one of `sideSuffixes`)
/// go with it and keep their suffixes. The folder is synced afterwards. Returns the new name, or nothing when the file
/// could not be moved.
std::optional<QString> setAsideDamagedFile(const QString& path, const QStringList& sideSuffixes = {});

/// Copies a file that stays in use although a part of it could not be read, to the name that `setAsideDamagedFile`
/// would give it, so that the part left out can still be recovered once the file is written again. No copy is made when
/// the last one already holds the damage: `holdsDamage` is given the last copy's bytes, and by default asks whether
/// they are the file's. Returns the name of the copy made now, which is to be told; nothing when none was made or
/// needed.
std::optional<QString> keepCopyOfDamagedFile(const QString& path,
                                             const std::function<bool(const QByteArray&)>& holdsDamage = {});

/// Keeps the name of a copy, set aside by a part of the app that cannot tell the user, until it is told.
void tellOfDamagedCopy(const QString& copy);
bool hasDamagedCopiesToTell();
/// The copies not told yet, which are then taken to be told.
QStringList takeDamagedCopiesToTell();

/// The name under which the file was set aside last, if it ever was.
std::optional<QString> lastDamagedCopy(const QString& path);

/// Why a data file, left where it is, cannot be used now.
enum class Unusable {
    /// It is a FIFO, a device, a socket, a folder, a loop of links or a link that leads nowhere.
    NotAPlainFile,
    /// The system would not let it be read: a right, an I/O error, too many open files.
    Unreadable,
};

/// Keeps a data file that cannot be used until it is told, and answers whether this is the first time in this run
/// that it is, so that a file read often is logged once.
bool tellOfUnusableFile(const QString& path, Unusable why, const QString& reason);
struct UnusableFile {
    QString path;
    Unusable why;
};
bool hasUnusableFilesToTell();
/// The files not told yet, which are then taken to be told.
std::vector<UnusableFile> takeUnusableFilesToTell();

} // namespace zelmora
