/*
 * Reads and writes whole files for the bake, with images passing through the same byte functions,
 * and turns failures into BakeError.
 */
#include "Files.h"

#include "BakeError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zelmora::bake {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BakeError(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile does not make folders. If this fails, opening the file fails too and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The bytes replace the old file only on commit, so a failed write leaves it as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw BakeError(QString("cannot write %1: %2").arg(path, file.errorString()));
}

QImage readImage(const QString& path)
{
    QImage image = QImage::fromData(readFile(path));
    if (image.isNull())
        throw BakeError(path + " is not an image");
    return image;
}

QByteArray encodePng(const QImage& image)
{
    QBuffer buffer;
    if (!image.save(&buffer, "PNG"))
        throw BakeError("cannot encode an empty image");
    return buffer.data();
}

void writePng(const QString& path, const QImage& image)
{
    writeFile(path, encodePng(image));
}

} // namespace zelmora::bake
