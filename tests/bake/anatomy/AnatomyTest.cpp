/*
 * Checks the standard anatomy against the catalogue tables, then by what can be seen of it:
 * painted textures are sampled at places on the body, and tap regions are looked at from front and
 * back. Places are in metres in the figure's own space, with x positive on its left, y up from the
 * floor and z towards its front. The last test gives Anatomy short faulty sources and expects a
 * BakeError that names the line.
 */
#include "anatomy/Anatomy.h"

#include "BakeError.h"
#include "anatomy/BodyPainter.h"
#include "anatomy/Sighting.h"
#include "anatomy/TapRegions.h"
#include "catalogue/data/Tables.h"

#include <gmock/gmock.h>

#include <set>

namespace zelmora::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Whether the texture is red at the figure's vertex nearest to a place.
bool isLitAt(const QImage& texture, const QVector3D& place)
{
    const Mesh& mesh = Figure::male().mesh();
    const auto nearest =
        std::ranges::min_element(mesh.positions, {}, [&](auto at) { return at.distanceToPoint(place); });
    // Both uv axes are scaled by the width, so the texture has to be square. A pixel with red 200
    // and green 90 counts as red, one with green 100 does not.
    const QColor colour = texture.pixelColor((mesh.uvs[nearest - mesh.positions.begin()] * texture.width()).toPoint());
    return colour.red() > 2 * colour.green();
}

TEST(Anatomy, DescribesExactlyTheTexturesThatTheExercisesName)
{
    std::set<QString> named, described;
    for (const Exercise& exercise : exerciseRows())
        named.insert(exercise.MuscleTexture);
    // A null QString equals an empty one, so this drops the entry left by exercises that name no
    // texture.
    named.erase(QString());
    for (const auto& [name, highlights] : Anatomy::standard().textures)
        described.insert(name);
    EXPECT_EQ(described, named);
}

TEST(Anatomy, ATextureLightsItsMusclesOnTheirSideAndThroughTheShorts)
{
    const QVector3D chest(0.07f, 1.32f, 0.14f), belly(0.04f, 1.09f, 0.12f), groin(0.02f, 0.93f, 0.12f);
    const QVector3D buttock(0.08f, 0.91f, -0.1f), leftTriceps(0.26f, 1.28f, -0.04f),
        rightTriceps(-0.26f, 1.28f, -0.04f);
    const std::tuple<const char*, QVector3D, QVector3D> cases[] = {
        {"Chest01", chest, belly},
        {"Abs01", belly, groin},
        {"Upper_Leg01", buttock, chest},
        {"Triceps03", rightTriceps, leftTriceps},
    };
    // The plain place matters as much as the lit one: a texture that was red all over would pass
    // the first check alone.
    for (const auto& [name, lit, plain] : cases) {
        const QImage texture = BodyPainter::standard().paint(Anatomy::standard().textures.at(name));
        EXPECT_TRUE(isLitAt(texture, lit)) << name;
        EXPECT_FALSE(isLitAt(texture, plain)) << name;
    }
}

TEST(Anatomy, EveryBodyPartIsWhereAFingerLooksForItAndBigEnoughToHit)
{
    const std::map<QString, Mesh> regions = makeTapRegions(Anatomy::standard());
    const Sighting front(regions, Sighting::cameraAt(0)), back(regions, Sighting::cameraAt(180));
    // The z of a place can stay 0, because from 20 m away a change in depth hardly moves the pixel
    // that it projects to.
    const std::tuple<const Sighting&, QVector3D, const char*> taps[] = {
        {front, {0, 1.49f, 0}, "Neck"},         {back, {0, 1.53f, 0}, "Neck"},
        {back, {0, 1.38f, 0}, "Trapezius"},     {front, {0.22f, 1.41f, 0}, "Shoulder_L"},
        {front, {0, 1.32f, 0}, "Chest"},        {front, {0, 1.1f, 0}, "Abs"},
        {back, {0.08f, 1.15f, 0}, "Back"},      {front, {-0.26f, 1.25f, 0}, "Biceps_R"},
        {back, {0.26f, 1.25f, 0}, "Triceps_L"}, {front, {0.37f, 1.04f, 0}, "Forearm_L"},
        {back, {0.08f, 0.9f, 0}, "Butt"},       {back, {-0.1f, 0.68f, 0}, "Upper_Leg_R"},
        {front, {0.13f, 0.3f, 0}, "Low_Leg_L"},
    };
    constexpr int kFingerPixels = 65 * 65; // 13 cm square
    std::set<QString> unseen;
    for (const BodyPart& row : bodyPartRows())
        unseen.insert(row.key);
    for (const auto& [view, place, region] : taps) {
        const QString name = QString("Body_Parts_") + region;
        EXPECT_EQ(view.at(place).toStdString(), name.toStdString());
        EXPECT_GT(view.pixelCounts()[name], kFingerPixels) << region;
        // A key is ticked off by a region name that begins with it, so a key without a side is
        // covered by its _L or its _R region.
        std::erase_if(unseen, [&](const QString& key) { return name.startsWith(key); });
    }
    EXPECT_TRUE(unseen.empty());
}

TEST(Anatomy, AFaultySourceNamesItsLine)
{
    // A missing fibre width is reported at the bands line, 2, and not at the fibre below it, 3.
    const std::pair<const char*, const char*> cases[] = {
        {"muscle m\n  sheet\n    front 90 40, 5 40", "f:3: front 90 40 is not on the figure"},
        {"muscle m\n  sheet\n    elbow, front 5 40",
         "f:3: no landmark, joint, limb or side of the trunk is called elbow"},
        {"muscle m\n  bands\n    front 1 40, 5 40", "f:2: a lone fibre must say how wide it is"},
        {"texture T\n  biceps", "f:2: no structure or group is called biceps"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto source = parseSource(text, "f");
        // The source is parsed outside the lambda, so only a complaint from Anatomy itself can
        // satisfy the matcher.
        EXPECT_THAT([&] { Anatomy(Figure::male(), source); }, ThrowsMessage<BakeError>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace zelmora::bake
