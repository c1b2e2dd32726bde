/*
 * Draws all tiles in parallel, then pastes them on the calling thread into a grid that fills left
 * to right and top to bottom. The results keep the order of the tiles, which is what lets picture
 * i go with caption i.
 */
#include "render/TileSheet.h"

#include "Files.h"
#include "Folders.h"

#include <QPainter>
#include <QtConcurrent>

#include <cstdio>

namespace zelmora::bake {

void writeTileSheet(const QString& name, int columns, const std::vector<SheetTile>& tiles)
{
    constexpr QRgb kPaper = 0xf4f5f7;
    constexpr QPoint kCaptionOffset{6, 14};

    const QList<QImage> pictures =
        QtConcurrent::blockingMapped<QList<QImage>>(tiles, [](const SheetTile& tile) { return tile.draw(); });
    // The first picture sets the cell for the whole grid, so there must be at least one tile.
    const QSize size = pictures.front().size();
    // Rounds up so that a last row that is not full still gets its height: 10 tiles in 4 columns
    // give 13 / 4 = 3 rows.
    const int rows = (int(tiles.size()) + columns - 1) / columns;
    QImage sheet(columns * size.width(), rows * size.height(), QImage::Format_RGB32);
    sheet.fill(QColor(kPaper));

    QPainter painter(&sheet);
    painter.setFont(QFont("Inter", 9));
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const QPoint corner(i % columns * size.width(), i / columns * size.height());
        painter.drawImage(corner, pictures[i]);
        painter.drawText(corner + kCaptionOffset, tiles[i].caption);
    }
    painter.end();

    const QString path = buildPath("sheets/" + name + ".png");
    writePng(path, sheet);
    std::puts(qPrintable(path));
}

} // namespace zelmora::bake
