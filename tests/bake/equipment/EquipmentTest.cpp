/*
 * Checks the equipment catalogue and the small language in which pieces are written. The first
 * test counts the triangles of the standard pieces; the others build an Equipment from a few lines
 * of text through equipmentFrom(). They then compare placed anchors, solids and drawn vertices, or
 * expect a BakeError that names the line.
 */
#include "equipment/Equipment.h"

#include "BakeError.h"
#include "catalogue/data/Tables.h"

#include <gmock/gmock.h>

namespace zelmora::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Equipment equipmentFrom(const char* text)
{
    return Equipment(parseSource(text, "f"));
}

MATCHER_P(IsAt, expected, "")
{
    *result_listener << "is at " << arg.x() << ' ' << arg.y() << ' ' << arg.z();
    return arg.distanceToPoint(expected) < 1e-4f;
}

TEST(Equipment, EveryKeyOfTheCatalogueHasAPieceLightEnoughToDraw)
{
    constexpr std::size_t kTriangleBudget = 5000;
    for (const auto& row : equipmentRows()) {
        const Piece* piece = Equipment::standard().findPiece(row.key);
        // This has to be an ASSERT, because the piece is dereferenced below.
        ASSERT_NE(piece, nullptr) << qPrintable(row.key);
        std::size_t triangles = 0;
        for (const Part& part : piece->parts)
            triangles += part.mesh.triangleCount();
        EXPECT_LE(triangles, kTriangleBudget) << qPrintable(row.key);
    }
}

TEST(Equipment, MirroredLeversSwingAsMirrorImagesAboutTheirPivots)
{
    const Equipment equipment = equipmentFrom(R"(
piece Fly
    let arm 0.25
    ball steel 0.1
    mirror
        part lever hinge 0 -1 0 at 1-2*arm 1 0
            tube foam 0.02 from 0 0 0 to arm 0 0
            anchor grip at arm 0 0)");

    // The left pivot is at x = 1 - 2 * 0.25 = 0.5 and the grip lies 0.25 further along x. A
    // quarter turn about -y carries +x to +z, so the grip lands at (0.5, 1, 0.25), and its mirror
    // image at x = -0.5 with the same z.
    for (const auto& [name, x] : {std::pair{"Fly.grip.L", 0.5f}, {"Fly.grip.R", -0.5f}}) {
        const auto [part, anchor] = equipment.findAnchor(name).value();
        EXPECT_THAT(part.placement(90).map(anchor.transform.translation), IsAt(QVector3D(x, 1, 0.25f))) << name;
        // Half the anchor's offset is a point on the tube's axis, midway along, so its distance is
        // minus the radius.
        EXPECT_NEAR(part.solids.at(0).distanceTo(anchor.transform.translation / 2), -0.02f, 1e-4f) << name;
        EXPECT_EQ(part.solids.at(0).role, Solid::Role::Grip);
    }
}

TEST(Equipment, SolidsEncloseWhatIsDrawn)
{
    constexpr float kRoundedEdge = 0.002f;
    for (const char* element :
         {"box pad 0.3 0.1 0.6 at 1 2 3 pitch 20 turn 30", "beam steel 0.02 0.1 from 0 0 0 to 1 2 3",
          "tube knurl 0.02 from 1 0 0 to 2 1 1", "disc iron 0.2 0.05 at 1 0 0 roll 40", "ball pad 0.2 at 1 1 1"}) {
        const Equipment equipment =
            equipmentFrom(qPrintable(QString("piece P\n group turn 25\n  mirror\n   ") + element));
        const Part& part = *equipment.findPart("P");
        for (const QVector3D& vertex : part.mesh.positions) {
            // The mirror gives the part two solids but one mesh, so a vertex is measured against
            // the nearer one. Zero is the surface: more than 2 mm off it, inside or outside,
            // fails.
            const float distance = std::min(part.solids.at(0).distanceTo(vertex), part.solids.at(1).distanceTo(vertex));
            ASSERT_NEAR(distance, 0, kRoundedEdge) << element;
        }
    }
}

TEST(Equipment, FaultsInASourceNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"piece P\n ball steel size", "f:2: \"size\" is neither a number nor a name"},
        {"piece P\n ball wood 1", "f:2: expected a finish"},
        {"piece P\n ball steel 1 round 2", "f:2: expected the end of the line"},
        {"piece P\n anchor a\n anchor a", "f:3: P.a is defined twice"},
        {"piece P\n use S\nshape S\n use S", "f:4: S uses itself"},
        {"piece P\n anchor a", "f:1: P has nothing to show"},
    };
    // Parsing happens inside equipmentFrom(), so complaints from the parser and from Equipment
    // both count here.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { equipmentFrom(text); }, ThrowsMessage<BakeError>(HasSubstr(message)));
}

} // namespace
} // namespace zelmora::bake
