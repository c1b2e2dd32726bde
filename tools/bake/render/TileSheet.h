#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace zelmora::bake {

/// A captioned picture on a sheet. The tiles of a sheet are drawn on many threads at once and are all of one size.
struct SheetTile {
    QString caption;
    std::function<QImage()> draw;
};

/// Writes `build/sheets/<name>.png` and prints its path.
void writeTileSheet(const QString& name, int columns, const std::vector<SheetTile>& tiles);

} // namespace zelmora::bake
