#include "platform/storage/PrivateFile.h"

#include "platform/Log.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace zelmora {

namespace {

/// A write cut off between the two steps of its commit leaves its whole copy beside the file, under the file's name and
/// a dot and six letters. The file itself is whole, so the copy is only clutter.
void removeLeftoversOf(const QString& path)
{
    const QFileInfo file(path);
    for (const QFileInfo& leftover :
         QDir(file.path()).entryInfoList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden))
        QFile::remove(leftover.filePath());
}

QString reasonOf(const QSaveFile& file)
{
    // A short write sets no error of the file's own.
    return file.error() == QFileDevice::NoError ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
}

/// The contents are on the disk, or the reason why not. Buffered, a full disk would only show in the flush at commit,
/// which QSaveFile does not check before it renames: so the copy is written unbuffered and synced first.
std::optional<QString> writeWhole(QSaveFile& file, const QByteArray& contents)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(contents) != contents.size())
        return reasonOf(file);
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!file.commit())
        return reasonOf(file);
    return std::nullopt;
}

} // namespace

bool writePrivateFile(const QString& path, const QByteArray& contents)
{
    removeLeftoversOf(path);
    QSaveFile file(path);
    const std::optional<QString> failure = writeWhole(file, contents);
    if (!failure)
        return true;
    file.cancelWriting();
    logError("Cannot write ", path, ": ", *failure);
    return false;
}

} // namespace zelmora
