#include "equipment/EquipmentSteps.h"

#include "BakeError.h"
#include "Files.h"
#include "Folders.h"
#include "equipment/Equipment.h"
#include "render/Renderer.h"

#include <QPainter>
#include <QtConcurrent>

#include <cstdio>

namespace zelmora::bake {

namespace {

struct Viewpoint {
    float yaw;
    float pitch;
};
constexpr Viewpoint kViewpoints[] = {{40, 16}, {90, 0}, {0, 8}, {215, 22}};

constexpr int kOverviewColumns = 7;
constexpr int kOverviewTile = 280;
constexpr int kDetailTile = 480;
constexpr QRgb kPaper = 0xf4f5f7;

struct Tile {
    const Piece* piece;
    Viewpoint viewpoint;
    int size;
    bool marksAnchors = false;
    QImage picture;
};

void markAnchors(QPainter& painter, const Piece& piece, const Camera& camera, QSize size)
{
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    for (const Part& part : piece.parts) {
        for (const Anchor& anchor : part.anchors) {
            const QPointF at = camera.project(part.placement().map(anchor.transform.translation), size).toPointF();
            painter.drawEllipse(at, 2, 2);
            painter.drawText(at + QPointF(5, -3), anchor.name.section('.', 1));
        }
    }
}

void draw(Tile& tile)
{
    Scene scene;
    std::size_t triangles = 0;
    for (const Part& part : tile.piece->parts) {
        scene.push_back({part.mesh.transformed(part.placement()), Equipment::material()});
        triangles += part.mesh.triangleCount();
    }
    const QSize size(tile.size, tile.size);
    const Camera camera = Camera::framing(pointsOf(scene), tile.viewpoint.yaw, tile.viewpoint.pitch, size, 0.86f);
    const bool standsOnFloor = std::abs(scene.front().mesh.bounds().min.y()) < 0.02f;
    tile.picture = render(scene, camera, {.size = size, .floorShadow = standsOnFloor});

    QPainter painter(&tile.picture);
    painter.setFont(QFont("Inter", 9));
    painter.drawText(6, 14, QString("%1, %2 triangles").arg(tile.piece->name).arg(triangles));
    if (tile.marksAnchors)
        markAnchors(painter, *tile.piece, camera, size);
}

std::vector<Tile> overviewTiles()
{
    std::vector<Tile> tiles;
    for (const Piece& piece : Equipment::standard().pieces())
        tiles.push_back({&piece, kViewpoints[0], kOverviewTile});
    return tiles;
}

std::vector<Tile> detailTiles(const QStringList& pieceNames)
{
    std::vector<Tile> tiles;
    for (const QString& name : pieceNames) {
        const Piece* piece = Equipment::standard().findPiece(name);
        if (!piece)
            throw BakeError("there is no piece named " + name);
        for (const Viewpoint& viewpoint : kViewpoints)
            tiles.push_back({piece, viewpoint, kDetailTile, viewpoint.pitch == 0});
    }
    return tiles;
}

} // namespace

void drawEquipmentSheet(const QStringList& pieceNames)
{
    std::vector<Tile> tiles = pieceNames.isEmpty() ? overviewTiles() : detailTiles(pieceNames);
    QtConcurrent::blockingMap(tiles, draw);

    const int columns = pieceNames.isEmpty() ? kOverviewColumns : std::ssize(kViewpoints);
    const int size = tiles.front().size;
    QImage sheet(columns * size, (std::ssize(tiles) + columns - 1) / columns * size, QImage::Format_RGB32);
    sheet.fill(QColor(kPaper));
    QPainter painter(&sheet);
    for (int i = 0; i < std::ssize(tiles); ++i)
        painter.drawImage(i % columns * size, i / columns * size, tiles[i].picture);
    painter.end();

    const QString path = buildPath("sheets/equipment.png");
    writePng(path, sheet);
    std::puts(qPrintable(path));
}

} // namespace zelmora::bake
