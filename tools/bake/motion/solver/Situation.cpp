/*
 * Turns the names and places written in a motion into frames, for the posture as it stands at the
 * time of the call. Names resolve through `frameOf` and `find`, and a prop's own place resolves
 * through them again, so a prop can sit on a hand or on another prop. Such a chain must end at the
 * body or the room. Since nothing is cached, an answer holds only until the posture next changes.
 */
#include "motion/solver/Situation.h"

#include "BakeError.h"
#include "motion/solver/Swing.h"

namespace zelmora::bake {

// Only the length of the model's name is used, so `fullName` must begin with it: for prop "seat"
// of model "bench", "bench.edge" becomes "seat.edge".
QString nameWithin(const QString& prop, const Piece& piece, const QString& fullName)
{
    return prop + fullName.mid(piece.name.size());
}

Transform Situation::frameOf(const QString& point, std::optional<Side> side) const
{
    if (point.isEmpty())
        return {};
    // The sided name is tried first, so a point that exists once for the whole body is still found
    // by its bare name.
    std::optional<Transform> frame = side ? find(point + suffixOf(*side)) : std::nullopt;
    if (!frame)
        frame = find(point);
    if (!frame)
        throw BakeError(point + " is no point of the body, and no prop or anchor of this motion");
    return *frame;
}

QVector3D Situation::positionOf(const Place& place, std::optional<Side> side) const
{
    const Transform frame = frameOf(place.point, side);
    const QVector3D offset = sided(place.offset, side.value_or(Left));
    // Without its own axes, a place is offset along the room's axes, however the point itself is
    // turned.
    return place.ownAxes ? frame.map(offset) : frame.translation + offset;
}

QQuaternion Situation::axesOf(const Place& place, std::optional<Side> side) const
{
    return place.ownAxes ? frameOf(place.point, side).rotation : QQuaternion();
}

QQuaternion Situation::heading() const
{
    return aboutY(moment.mix([](const Key& key) { return key.attitude.turn; }));
}

const Piece& Situation::pieceOf(const QString& prop) const
{
    const QString& model = moment.from->props.at(prop).model;
    const Piece* piece = equipment.findPiece(model);
    if (!piece)
        throw BakeError("there is no equipment called " + model);
    return *piece;
}

Transform Situation::propFrame(const QString& prop) const
{
    const auto propOf = [&](const Key& key) -> const PropKey& { return key.props.at(prop); };
    // The axes are slerped, but the attitude within them is blended angle by angle, so a prop can
    // turn through more than half a circle between keys.
    const QQuaternion axes =
        QQuaternion::slerp(axesOf(propOf(*moment.from).place), axesOf(propOf(*moment.to).place), moment.eased());
    return {moment.mix([&](const Key& key) { return positionOf(propOf(key).place); }),
            axes * rotationOf(mixAttitude(moment, [&](const Key& key) { return propOf(key).attitude; }))};
}

float Situation::travelOf(const QString& prop, const Part& part) const
{
    if (part.mount == Part::Mount::Fixed)
        return 0;

    // A name without a side moves both parts of a pair.
    const QString name = nameWithin(prop, pieceOf(prop), part.name);
    const bool isPaired = name.endsWith(suffixOf(Left)) || name.endsWith(suffixOf(Right));
    const QString pair = isPaired ? name.chopped(2) : name;
    // Each key is looked up by itself, the exact name before the pair's. A key that states nothing
    // counts as 0: from 0.4 to an unstated travel, the halfway value is 0.2.
    const float stated = moment.mix([&](const Key& key) {
        const auto travel = key.travels.find(key.travels.contains(name) ? name : pair);
        return travel == key.travels.end() ? 0 : travel->second;
    });

    const auto isFitted = [&](const Key* key) {
        const auto fit = key->fits.find(Freedom::Travel);
        return fit != key->fits.end() && (fit->second.part == name || fit->second.part == pair);
    };
    // One fitted key is enough, because the adjustment is already blended between the keys; asking
    // for both would make the part jump on leaving the fitted one.
    return stated + (isFitted(moment.from) || isFitted(moment.to) ? adjustment[Freedom::Travel] : 0);
}

std::optional<Transform> Situation::find(const QString& point) const
{
    if (const std::optional<Transform> frame = landmarks.find(point, posture))
        return frame;
    if (moment.from->props.contains(point))
        return propFrame(point);

    for (const auto& [name, prop] : moment.from->props) {
        // The dot keeps a prop called "bar" from claiming a point of "bar2".
        if (!point.startsWith(name + '.'))
            continue;
        if (const auto mounted = equipment.findAnchor(prop.model + point.mid(name.size())))
            return propFrame(name) * mounted->part.placement(travelOf(name, mounted->part)) * mounted->anchor.transform;
    }
    return std::nullopt;
}

} // namespace zelmora::bake
