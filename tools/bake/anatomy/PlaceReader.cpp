/*
 * Turns the place expressions of the anatomy's source lines into points on or in the figure,
 * changing centimetres to the figure's units. A leading word, the form, decides how the numbers
 * after it are read: as a landmark, a joint, a limb, an offset or a side of the trunk. Limbs and
 * landmarks must be defined before a line uses them, and their own definitions go through place()
 * too. The reader remembers the last form from call to call, so the order of reading matters.
 */
#include "anatomy/PlaceReader.h"

#include "anatomy/Easing.h"

#include <QtMath>

namespace zelmora::bake {
namespace {

constexpr int kFibresOfStrap = 6;
constexpr float kTrunkReach = 0.4f;

float readOptionalLength(WordReader& words, const QString& name, float otherwise)
{
    return words.accept(name) ? words.number() * kCentimetre : otherwise;
}

} // namespace

// The origin for trunk and `at` places is on the midline, at the height of the upper leg joint.
PlaceReader::PlaceReader(const Skeleton& skeleton, const SkinField& skin)
    : m_skeleton(skeleton), m_skin(skin), m_origin(0, skeleton.positionOf("upperleg01.L").y(), 0)
{
}

void PlaceReader::defineLimb(const SourceLine& line)
{
    WordReader words(line);
    Limb& limb = m_limbs[words.word()];
    limb.from = place(words);
    words.expect(",");
    limb.to = place(words);
    words.expect("radius");
    limb.radius = words.number() * kCentimetre;
    words.expectEnd();
}

void PlaceReader::defineLandmark(const SourceLine& line)
{
    WordReader words(line);
    const QString name = words.word();
    m_landmarks[name] = place(words);
    words.expectEnd();
}

// In "front 2 10, 3 12" the second place starts with a number and so is read as front too. The
// form is not reset between lines.
QString PlaceReader::form(WordReader& words)
{
    if (!words.atNumber())
        m_lastForm = words.word();
    return m_lastForm;
}

// The first match wins, so a landmark hides a joint or limb of the same name. The offset after a
// joint is optional.
QVector3D PlaceReader::place(WordReader& words)
{
    const QString name = form(words);
    if (m_landmarks.contains(name))
        return m_landmarks[name];
    if (m_skeleton.contains(name))
        return m_skeleton.positionOf(name) + (words.atNumber() ? words.vector() * kCentimetre : QVector3D());
    if (m_limbs.contains(name)) {
        // Read in a statement of its own, because C++ does not fix the order in which the
        // arguments of a call are evaluated.
        const float percent = words.number();
        return onLimb(m_limbs[name], percent, words.number());
    }
    if (name == "at")
        return m_origin + words.vector() * kCentimetre;
    return onTrunk(name, words);
}

QVector3D PlaceReader::onTrunk(const QString& side, WordReader& words) const
{
    if (!QStringList{"front", "back", "side", "top"}.contains(side))
        words.line().fail("no landmark, joint, limb or side of the trunk is called " + side);
    const float first = words.number() * kCentimetre, second = words.number() * kCentimetre;

    // Side and top are found from within, where neither the arm nor the head is in the way.
    const float shoulderHeight = m_skeleton.positionOf("upperarm01.L").y();
    std::optional<QVector3D> found;
    if (side == "side") {
        // Here the first number is the depth along z and the second the height above the origin.
        found = m_skin.crossing(m_origin + QVector3D(0.04f, second, first), {1, 0, 0}, kTrunkReach);
    } else if (side == "top") {
        // The numbers are x and z, and the search starts at the height of the shoulder joint.
        found = m_skin.crossing({first, shoulderHeight, second}, {0, 1, 0}, kTrunkReach);
    } else {
        // Starts 0.2 outside the origin's plane and searches inwards through 0.4, with the numbers
        // as x and height.
        const QVector3D outward(0, 0, side == "front" ? 1 : -1);
        found =
            m_skin.crossing(m_origin + QVector3D(first, second, 0) + kTrunkReach / 2 * outward, -outward, kTrunkReach);
    }
    if (!found)
        words.line().fail(
            QString("%1 %2 %3 is not on the figure").arg(side).arg(first / kCentimetre).arg(second / kCentimetre));
    return *found;
}

// Angle 0 faces the front and 90 faces outwards, to positive x on an upright limb. The sign test
// on the axis keeps it so whether the limb was defined upwards or downwards. A limb must not run
// straight along z, as no front could be derived. If the skin is not met within the radius, the
// point at the radius stands in.
QVector3D PlaceReader::onLimb(const Limb& limb, float percent, float degrees) const
{
    const QVector3D axis = (limb.to - limb.from).normalized();
    const QVector3D front = (QVector3D(0, 0, 1) - axis.z() * axis).normalized();
    const QVector3D outer = QVector3D::crossProduct(front, axis.y() < 0 ? axis : -axis);
    const float angle = qDegreesToRadians(degrees);
    const QVector3D centre = blend(limb.from, limb.to, percent / 100);
    const QVector3D direction = std::cos(angle) * front + std::sin(angle) * outer;
    return m_skin.crossing(centre, direction, limb.radius).value_or(centre + limb.radius * direction);
}

// A width left out carries over from the station before, starting at 0, while `under` falls back
// to 0 each time.
std::vector<Station> PlaceReader::stations(WordReader& words)
{
    std::vector<Station> stations;
    do {
        Station station{.position = place(words)};
        station.under = readOptionalLength(words, "under", 0);
        station.width = readOptionalLength(words, "wide", stations.empty() ? 0 : stations.back().width);
        stations.push_back(station);
    } while (words.accept(","));
    return stations;
}

// Each section adds one station to every fibre, spread evenly between its two angles: from 0 to
// 100 the six fibres lie at 0, 20, 40, 60, 80 and 100 degrees.
std::vector<std::vector<Station>> PlaceReader::sections(WordReader& words)
{
    std::vector<std::vector<Station>> fibres(kFibresOfStrap);
    do {
        const auto limb = m_limbs.find(form(words));
        if (limb == m_limbs.end())
            words.line().fail("no limb is called " + m_lastForm);
        const float percent = words.number(), from = words.number(), to = words.number();
        const float under = readOptionalLength(words, "under", 0);
        for (int fibre = 0; fibre < kFibresOfStrap; ++fibre)
            fibres[fibre].push_back(
                {onLimb(limb->second, percent, blend(from, to, fibre / (kFibresOfStrap - 1.0f))), under});
    } while (words.accept(","));
    return fibres;
}

} // namespace zelmora::bake
