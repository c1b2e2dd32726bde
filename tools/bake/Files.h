#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zelmora::bake {

/// The whole file. Throws `BakeError`.
QByteArray readFile(const QString& path);

/// Replaces the file in one step, making its folder if need be. Throws `BakeError`.
void writeFile(const QString& path, const QByteArray& bytes);

QImage readImage(const QString& path);
QByteArray encodePng(const QImage& image);
void writePng(const QString& path, const QImage& image);

} // namespace zelmora::bake
