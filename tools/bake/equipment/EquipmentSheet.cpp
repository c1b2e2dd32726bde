/*
 * Draws contact sheets of the equipment, either one tile for every piece or four larger ones for
 * each named piece. Each tile carries a caption and a function that renders it, so the scene is
 * prepared here and drawn when the sheet asks for it.
 */
#include "equipment/EquipmentSteps.h"

#include "BakeError.h"
#include "equipment/Equipment.h"
#include "render/Renderer.h"
#include "render/TileSheet.h"

#include <QPainter>

namespace zelmora::bake {

namespace {

struct Viewpoint {
    float yaw;
    float pitch;
};
// The overview uses the first alone. The second is the only level one, and so the only one that
// shows anchors.
constexpr Viewpoint kViewpoints[] = {{40, 16}, {90, 0}, {0, 8}, {215, 22}};

constexpr int kOverviewColumns = 7;
constexpr int kOverviewTile = 280;
constexpr int kDetailTile = 480;

void markAnchors(QImage& picture, const Piece& piece, const Camera& camera)
{
    QPainter painter(&picture);
    painter.setFont(QFont("Inter", 9));
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    for (const Part& part : piece.parts) {
        for (const Anchor& anchor : part.anchors) {
            // From the part's space to the piece's at rest, then to pixels.
            const QPointF at =
                camera.project(part.placement().map(anchor.transform.translation), picture.size()).toPointF();
            painter.drawEllipse(at, 2, 2);
            // Drops the piece's name: "CableCrossover.pulleyHigh.L" is labelled "pulleyHigh.L".
            painter.drawText(at + QPointF(5, -3), anchor.name.section('.', 1));
        }
    }
}

SheetTile tileOf(const Piece& piece, const Viewpoint& viewpoint, int side, bool marksAnchors = false)
{
    const Scene scene = sceneOf(piece);
    std::size_t triangles = 0;
    for (const Part& part : piece.parts)
        triangles += part.mesh.triangleCount();
    // The scene and viewpoint are copied because the tile outlives this call. The piece is held by
    // reference, so it must live until the sheet is drawn, as those of Equipment::standard() do.
    const auto draw = [=, &piece] {
        const QSize size(side, side);
        const Camera camera = Camera::framing(pointsOf(scene), viewpoint.yaw, viewpoint.pitch, size, 0.86f);
        // The fixed part comes first in the scene. If its lowest point is 2 cm or more from height
        // zero, the piece gets no floor shadow.
        const bool standsOnFloor = std::abs(scene.front().mesh.bounds().min.y()) < 0.02f;
        QImage picture = render(scene, camera, {.size = size, .floorShadow = standsOnFloor});
        if (marksAnchors)
            markAnchors(picture, piece, camera);
        return picture;
    };
    return {QString("%1, %2 triangles").arg(piece.name).arg(triangles), draw};
}

std::vector<SheetTile> overviewTiles()
{
    std::vector<SheetTile> tiles;
    for (const Piece& piece : Equipment::standard().pieces())
        tiles.push_back(tileOf(piece, kViewpoints[0], kOverviewTile));
    return tiles;
}

std::vector<SheetTile> detailTiles(const QStringList& pieceNames)
{
    std::vector<SheetTile> tiles;
    for (const QString& name : pieceNames) {
        const Piece* piece = Equipment::standard().findPiece(name);
        if (!piece)
            throw BakeError("there is no piece named " + name);
        for (const Viewpoint& viewpoint : kViewpoints)
            tiles.push_back(tileOf(*piece, viewpoint, kDetailTile, viewpoint.pitch == 0));
    }
    return tiles;
}

} // namespace

void drawEquipmentSheet(const QStringList& pieceNames)
{
    // With as many columns as viewpoints, the four views of a piece fill one row.
    if (pieceNames.isEmpty())
        writeTileSheet("equipment", kOverviewColumns, overviewTiles());
    else
        writeTileSheet("equipment", std::ssize(kViewpoints), detailTiles(pieceNames));
}

} // namespace zelmora::bake
