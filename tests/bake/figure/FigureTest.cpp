/*
 * Checks the two standard athletes, a garment cut from a body and the faults of a recipe. The
 * athletes are shared and only read: a test turns joints in a pose of its own, starting from the
 * rest pose. posed() then gives a new mesh with the vertices in the same order, so it can be
 * compared index by index with the mesh at rest.
 */
#include "figure/Figure.h"

#include "BakeError.h"
#include "figure/Recipe.h"

#include <gmock/gmock.h>

namespace zelmora::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Figure, BothAthletesStandOnTheFloorWithTheSameJoints)
{
    const Figure &man = Figure::male(), &woman = Figure::female();
    EXPECT_NEAR(man.mesh().bounds().max.y(), 1.73f, 0.01f);
    for (const Figure* figure : {&man, &woman})
        EXPECT_NEAR(figure->mesh().bounds().min.y(), 0, 1e-4f);

    // The order is compared as well as the names, so a joint's index means the same joint in both
    // skeletons.
    EXPECT_TRUE(std::ranges::equal(man.skeleton().joints(), woman.skeleton().joints(), {}, &Joint::name, &Joint::name));
    for (const char* kept : {"root", "head", "wrist.L", "finger2-3.R", "toes.L"})
        EXPECT_TRUE(man.skeleton().contains(kept)) << kept;
    for (const char* folded : {"jaw", "eye.L", "toe1-1.L", "breast.R"})
        EXPECT_FALSE(man.skeleton().contains(folded)) << folded;
}

TEST(Figure, BendingTheLeftToesLiftsThemAndNothingElse)
{
    const Figure& figure = Figure::male();
    Pose pose = figure.skeleton().restPose();
    // The toes point along +z, and a negative turn about x lifts that direction: (0, 0, 1) goes to
    // about (0, 0.71, 0.71).
    pose.rotations[figure.skeleton().indexOf("toes.L")] = QQuaternion::fromAxisAndAngle({1, 0, 0}, -45);
    const Mesh posed = figure.posed(pose);

    float highestLift = 0;
    for (size_t vertex = 0; vertex < posed.positions.size(); ++vertex) {
        const QVector3D atRest = figure.mesh().positions[vertex], move = posed.positions[vertex] - atRest;
        const bool isLeftForefoot = atRest.x() > 0 && atRest.y() < 0.08f && atRest.z() > 0.05f;
        if (isLeftForefoot)
            highestLift = std::max(highestLift, move.y());
        else
            ASSERT_LT(move.length(), 1e-4f);
    }
    // Without this, a pose that moved nothing at all would pass the loop.
    EXPECT_GT(highestLift, 0.03f);
}

TEST(Figure, ABandNarrowerThanTheSkinsTrianglesStillHasStraightEdges)
{
    const Garment band{.bottom = 0.7f, .top = 0.712f, .thickness = 0.004f};
    const Surface cloth = band.cutFor(Figure::male().body());
    // An empty cloth has no border, so the loop below would pass without checking anything.
    ASSERT_FALSE(cloth.triangles.empty());
    for (const auto& [from, to] : cloth.border()) {
        const float height = cloth.points[from.point].position.y();
        // The band is 12 mm high, so a border point halfway up is 6 mm from both edges and fails
        // the 3 mm limit.
        ASSERT_LT(std::min(std::abs(height - band.bottom), std::abs(height - band.top)), 0.003f);
    }
}

TEST(Figure, AFaultyRecipeSaysWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {"shape\n  torso/wings 1", "no shape target named torso/wings"},
        {"skin grey", "f:1"},
        {"shape\ngarment cape\n  top shoulder 0", "f:3"},
    };
    for (const auto& [recipe, complaint] : cases) {
        const auto source = parseSource(recipe, "f");
        EXPECT_THAT([&] { followRecipe(source); }, ThrowsMessage<BakeError>(HasSubstr(complaint))) << recipe;
    }
}

} // namespace
} // namespace zelmora::bake
