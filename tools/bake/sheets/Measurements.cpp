/*
 * Writes a clip's measurements as text: a line on length and staging, then for each key a line for
 * the trunk and one or two for the limbs. All comparisons are made on the finished, rounded text.
 */
#include "sheets/Measurements.h"

#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

QString placesOf(const QStringList& points, const QString& suffix, const Posture& posture, const Landmarks& landmarks)
{
    QString text;
    for (const QString& point : points) {
        // Point and suffix together must name a landmark, since the result is dereferenced without
        // a test.
        const QVector3D place = landmarks.find(point + suffix, posture)->translation;
        text += QString::asprintf(" %s(%.2f %.2f %.2f)", qPrintable(point), place.x(), place.y(), place.z());
    }
    return text;
}

QString sideOf(Side side, const Posture& posture, const Landmarks& landmarks)
{
    const ArmJoints& arm = posture.arms[side];
    return "   " + suffixOf(side)
           + placesOf({"elbow", "hand", "knee", "ankle", "ball"}, suffixOf(side), posture, landmarks)
           + QString::asprintf(" elbow %.0f turn %.0f tilt %.0f flex %.0f knee %.0f\n", arm.elbow, arm.wrist.x(),
                               arm.wrist.y(), arm.wrist.z(), posture.legs[side].knee);
}

} // namespace

QString measurementsOf(const Clip& clip, const Landmarks& landmarks)
{
    const QVector3D shift = clip.placement.translation;
    QString text =
        QString::asprintf("  %.1f s, staged at (%.2f %.2f %.2f)\n", clip.duration(), shift.x(), shift.y(), shift.z());
    // The key times and the motion's keys run in parallel, so one index serves both.
    for (std::size_t key = 0; key < clip.keyTimes.size(); ++key) {
        const Posture& posture = clip.frameAt(clip.keyTimes[key]).posture;
        const QVector3D up = posture.frames()[posture.rig().root].rotation * kAxisY;
        text += QString::asprintf("  %s at %.2f s: pitch %.0f", qPrintable(clip.motion.keys[key].name),
                                  clip.keyTimes[key], angleOf(up.z(), up.y()))
                + placesOf({"hips", "shoulders", "chest", "head", "mass"}, {}, posture, landmarks) + '\n';
        const QString left = sideOf(Left, posture, landmarks), right = sideOf(Right, posture, landmarks);
        // Leaves out the three blanks, the two characters after them, where the side's suffix
        // stands, and every minus sign. A hand at x = 0.30 and its mirror image at -0.30 then read
        // the same, and the left line alone stands for both.
        const auto unsignedText = [](QString line) { return line.mid(5).remove('-'); };
        text += unsignedText(left) == unsignedText(right) ? left : left + right;
    }
    return text;
}

} // namespace zelmora::bake
