#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zelmora {

/// Moves a file that cannot be read out of the way, to its name plus ".damaged", or ".damaged.2" and so on when an
/// earlier copy holds that name: whatever the user may still want from it is kept, and never over an earlier one. The
/// side files named after it (its name and one of `sideSuffixes`) go with it and keep their suffixes. Returns the new
/// name, or nothing when the file could not be moved.
std::optional<QString> setAsideDamagedFile(const QString& path, const QStringList& sideSuffixes = {});

/// Keeps the name of a copy, set aside by a part of the app that cannot tell the user, until it is told.
void tellOfDamagedCopy(const QString& copy);
bool hasDamagedCopiesToTell();
/// The copies not told yet, which are then taken to be told.
QStringList takeDamagedCopiesToTell();

/// The name under which the file was set aside last, if it ever was.
std::optional<QString> lastDamagedCopy(const QString& path);

} // namespace zelmora
