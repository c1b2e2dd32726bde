#include "platform/storage/PrivateFile.h"

#include "platform/Log.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmora {

namespace {

/// The new contents are written beside the file under its name and this suffix, which nothing but the app uses, then
/// renamed over it in one step. A write cut off before the rename leaves the copy behind; the next write of the file
/// removes it, and touches no other file that merely looks like one.
constexpr auto kCopySuffix = ".zelmora-new";

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// All of the contents, or the reason why not: a full disk may take only part of one write.
std::optional<QString> writeAll(int file, const QByteArray& contents)
{
    for (qsizetype written = 0; written < contents.size();) {
        const ssize_t step = ::write(file, contents.constData() + written, contents.size() - written);
        if (step < 0 && errno != EINTR)
            return lastSystemError();
        written += std::max<ssize_t>(step, 0);
    }
    return std::nullopt;
}

/// The contents are on the disk under the copy's name, or the reason why not. They are synced before the rename, so
/// that a crash of the system never leaves the file renamed but empty.
std::optional<QString> writeCopy(const QByteArray& copy, const QByteArray& contents)
{
    const int file = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return lastSystemError();
    std::optional<QString> failure = writeAll(file, contents);
    if (!failure && ::fsync(file) != 0)
        failure = lastSystemError();
    if (::close(file) != 0 && !failure)
        failure = lastSystemError();
    return failure;
}

/// A file that is a link to another is written where the link leads, so that the link stays as the user made it.
QString targetOf(const QString& path)
{
    const QFileInfo file(path);
    return file.isSymLink() && file.exists() ? file.canonicalFilePath() : path;
}

} // namespace

bool writePrivateFile(const QString& path, const QByteArray& contents)
{
    const QByteArray target = QFile::encodeName(targetOf(path));
    const QByteArray copy = target + kCopySuffix;
    ::unlink(copy.constData());
    std::optional<QString> failure = writeCopy(copy, contents);
    if (!failure && ::rename(copy.constData(), target.constData()) != 0)
        failure = lastSystemError();
    if (!failure)
        return true;
    ::unlink(copy.constData());
    logError("Cannot write ", path, ": ", *failure);
    return false;
}

} // namespace zelmora
