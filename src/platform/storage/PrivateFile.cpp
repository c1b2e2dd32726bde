#include "platform/storage/PrivateFile.h"

#include "platform/Log.h"

#include <QSaveFile>

namespace zelmora {

bool writePrivateFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                         && file.write(contents) == contents.size() && file.commit();
    if (!written)
        logError("Cannot write ", path, ": ", file.errorString());
    return written;
}

} // namespace zelmora
