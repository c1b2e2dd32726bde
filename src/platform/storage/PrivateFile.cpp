#include "platform/storage/PrivateFile.h"

#include "platform/Log.h"

#include <QDir>
#include <QSaveFile>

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

} // namespace

bool writePrivateFile(const QString& path, const QByteArray& contents)
{
    removeLeftoversOf(path);
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                         && file.write(contents) == contents.size() && file.commit();
    if (!written)
        logError("Cannot write ", path, ": ", file.errorString());
    return written;
}

} // namespace zelmora
