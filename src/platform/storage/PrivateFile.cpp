#include "platform/storage/PrivateFile.h"

#include "platform/Log.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelmora {

namespace {

/// The new contents are written beside the file under its name and this suffix, which nothing but the app uses, then
/// renamed over it in one step. A write cut off before the rename leaves the copy behind; the next write of the file
/// removes it, and touches no other file that merely looks like one.
constexpr auto kCopySuffix = ".zelmora-new";

constexpr qint64 kReadStep = 64 * 1024;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// The system's error of the step of this thread's last write that failed.
thread_local int lastWriteError = 0;

QString lastSystemError()
{
    lastWriteError = errno;
    return systemError(errno);
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a plain file";
}

/// What a name is, seen without opening it.
struct Look {
    enum class Is { Absent, Plain, Odd, Unknown } is = Is::Absent;
    /// What it is when it is odd, or why it could not be looked at.
    QString reason;
};

Look look(const QByteArray& path)
{
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Look{} : Look{Look::Is::Unknown, lastSystemError()};
    if (S_ISREG(named.st_mode))
        return {Look::Is::Plain, {}};
    if (!S_ISLNK(named.st_mode))
        return {Look::Is::Odd, kindOf(named.st_mode)};
    struct stat led {};
    if (::stat(path.constData(), &led) != 0) {
        if (errno == ELOOP)
            return {Look::Is::Odd, "a loop of links"};
        if (errno == ENOENT || errno == ENOTDIR)
            return {Look::Is::Odd, "a link that leads nowhere"};
        return {Look::Is::Unknown, lastSystemError()};
    }
    if (S_ISREG(led.st_mode))
        return {Look::Is::Plain, {}};
    return {Look::Is::Odd, "a link to " + kindOf(led.st_mode)};
}

/// The descriptor of the plain file that the name leads to, open for reading, or what came instead. Opening does not
/// wait: a FIFO put in place since the look is seen to be one by what was opened.
int openPlain(const QByteArray& path, FileRead& outcome)
{
    const Look seen = look(path);
    switch (seen.is) {
    case Look::Is::Absent:
        outcome = {.status = FileRead::Status::Absent};
        return -1;
    case Look::Is::Odd:
        outcome = {.status = FileRead::Status::NotAPlainFile, .reason = seen.reason};
        return -1;
    case Look::Is::Unknown:
        outcome = {.status = FileRead::Status::Failed, .reason = seen.reason};
        return -1;
    case Look::Is::Plain:
        break;
    }
    const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        const int error = errno;
        if (error == ENOENT)
            outcome = {.status = FileRead::Status::Absent};
        else if (error == ELOOP || error == ENXIO)
            outcome = {.status = FileRead::Status::NotAPlainFile, .reason = "not a plain file"};
        else
            outcome = {.status = FileRead::Status::Failed, .reason = systemError(error)};
        return -1;
    }
    struct stat opened {};
    if (::fstat(file, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        outcome = {.status = FileRead::Status::NotAPlainFile, .reason = kindOf(opened.st_mode)};
        ::close(file);
        return -1;
    }
    return file;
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
    const int file = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return lastSystemError();
    std::optional<QString> failure = writeAll(file, contents);
    if (!failure && ::fsync(file) != 0)
        failure = lastSystemError();
    if (::close(file) != 0 && !failure)
        failure = lastSystemError();
    return failure;
}

/// Where a write of the name goes: the name itself, or the plain file that it is a link to, so that the link stays as
/// the user made it. Anything else is not written through.
std::optional<QByteArray> writableTarget(const QByteArray& path, QString& failure)
{
    const Look seen = look(path);
    switch (seen.is) {
    case Look::Is::Absent:
        return path;
    case Look::Is::Odd:
        failure = "it is " + seen.reason + ", which is left as it is";
        return std::nullopt;
    case Look::Is::Unknown:
        failure = seen.reason;
        return std::nullopt;
    case Look::Is::Plain:
        break;
    }
    struct stat named {};
    if (::lstat(path.constData(), &named) == 0 && !S_ISLNK(named.st_mode))
        return path;
    char target[PATH_MAX];
    if (::realpath(path.constData(), target) == nullptr) {
        failure = lastSystemError();
        return std::nullopt;
    }
    return QByteArray(target);
}

} // namespace

FileRead readPlainFile(const QString& path, qint64 cap)
{
    FileRead outcome;
    const int file = openPlain(QFile::encodeName(path), outcome);
    if (file < 0)
        return outcome;
    // One byte past the cap tells a file that holds more from one that holds exactly so much.
    QByteArray contents;
    for (;;) {
        const qint64 room = cap + 1 - contents.size();
        if (room <= 0)
            break;
        const qsizetype before = contents.size();
        contents.resize(before + std::min(room, kReadStep));
        const ssize_t step = ::read(file, contents.data() + before, contents.size() - before);
        if (step < 0 && errno == EINTR) {
            contents.resize(before);
            continue;
        }
        if (step < 0) {
            outcome = {.status = FileRead::Status::Failed, .reason = lastSystemError()};
            ::close(file);
            return outcome;
        }
        contents.resize(before + step);
        if (step == 0)
            break;
    }
    ::close(file);
    if (contents.size() > cap)
        return {.status = FileRead::Status::TooLarge, .reason = concatenated("it holds more than ", cap, " bytes")};
    return {.status = FileRead::Status::Read, .contents = std::move(contents)};
}

bool isUsableFile(const QString& path)
{
    FileRead outcome;
    const int file = openPlain(QFile::encodeName(path), outcome);
    if (file >= 0)
        ::close(file);
    return file >= 0 || outcome.status == FileRead::Status::Absent;
}

std::optional<QString> oddKindOf(const QString& path)
{
    const Look seen = look(QFile::encodeName(path));
    return seen.is == Look::Is::Odd ? std::optional(seen.reason) : std::nullopt;
}

void keepToTheUserAlone(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::lstat(name.constData(), &named) == 0 && S_ISREG(named.st_mode))
        ::chmod(name.constData(), S_IRUSR | S_IWUSR);
}

std::optional<QString> syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return lastSystemError();
    std::optional<QString> failure;
    // A file system that cannot sync a folder says so with EINVAL; what it holds is then as safe as it can be made.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        failure = lastSystemError();
    ::close(descriptor);
    return failure;
}

int lastWriteFailure()
{
    return lastWriteError;
}

bool writePrivateFile(const QString& path, const QByteArray& contents)
{
    lastWriteError = 0;
    QString failure;
    const std::optional<QByteArray> target = writableTarget(QFile::encodeName(path), failure);
    if (!target) {
        logError("Cannot write ", path, ": ", failure);
        return false;
    }
    const QByteArray copy = *target + kCopySuffix;
    ::unlink(copy.constData());
    std::optional<QString> copied = writeCopy(copy, contents);
    if (!copied && ::rename(copy.constData(), target->constData()) != 0)
        copied = lastSystemError();
    if (copied) {
        ::unlink(copy.constData());
        logError("Cannot write ", path, ": ", *copied);
        return false;
    }
    if (const std::optional<QString> unsynced = syncFolderOf(QFile::decodeName(*target))) {
        logError("Cannot write ", path, ": its folder cannot be synced: ", *unsynced);
        return false;
    }
    return true;
}

} // namespace zelmora
