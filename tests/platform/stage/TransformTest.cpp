/*
 * Checks that a transform of move, turn and scale agrees with its matrix, and that its inverse,
 * product and mixture behave as expected. The tests compare mapped points rather than fields,
 * except for the halfway translation.
 */
#include "platform/stage/model/Transform.h"

#include <gtest/gtest.h>

namespace zelmora {
namespace {

// Uneven scale and a turn about a slanted axis, so that a wrong order of scale, turn and move shows.
const Transform kNode{
    {0.3f, -1.2f, 2}, QQuaternion::fromAxisAndAngle(QVector3D(1, 2, 3).normalized(), 70), {2, 0.5f, 3}};
// The empty braces give the identity rotation.
const Transform kChild{{1, 0, -0.4f}, {}, {0.5f, 0.5f, 0.5f}};

void expectNear(const QVector3D& actual, const QVector3D& expected)
{
    EXPECT_LT(actual.distanceToPoint(expected), 1e-5f) << actual.x() << ' ' << actual.y() << ' ' << actual.z();
}

TEST(Transform, MapsAsItsMatrixDoes)
{
    for (const QVector3D point : {QVector3D(), QVector3D(1, 2, 3), QVector3D(-0.5f, 0, 4)}) {
        expectNear(kNode.map(point), kNode.matrix().map(point));
        expectNear(kNode.unmap(kNode.map(point)), point);
        // In a product the right operand acts first, as with matrices: the child's point goes into
        // the node's space and then outwards.
        expectNear((kNode * kChild).map(point), kNode.map(kChild.map(point)));
    }
}

TEST(Transform, InvertedUndoesAnEvenlyScaledTransform)
{
    // The scale must be even here: undoing an uneven scale after a turn generally gives a shear,
    // which move, turn and scale cannot express.
    const Transform even{kNode.translation, kNode.rotation, {2, 2, 2}};
    const QVector3D point(1, -2, 0.5f);
    expectNear((even.inverted() * even).map(point), point);
    expectNear(even.inverted().map(point), even.unmap(point));
}

TEST(Transform, MixesFromTheFirstToTheSecond)
{
    expectNear(mixed(kNode, kChild, 0).map({1, 1, 1}), kNode.map({1, 1, 1}));
    expectNear(mixed(kNode, kChild, 1).map({1, 1, 1}), kChild.map({1, 1, 1}));
    // Halfway, the translation is (0.65, -0.6, 0.8).
    expectNear(mixed(kNode, kChild, 0.5f).translation, (kNode.translation + kChild.translation) / 2);
}

} // namespace
} // namespace zelmora
