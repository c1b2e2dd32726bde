/*
 * Exchanges left and right in a key pose by renaming sides, flipping signs and swapping limbs.
 */
#include "motion/format/Key.h"

#include <utility>

namespace zelmora::bake {
namespace {

void swapSide(QString& point)
{
    for (const Side side : kSides) {
        if (point.endsWith(suffixOf(side))) {
            // Both suffixes are two characters long. Returning at once keeps the next turn of the
            // loop from swapping the name back.
            point = point.chopped(2) + suffixOf(side == Left ? Right : Left);
            return;
        }
    }
}

void mirror(Curve& curve)
{
    curve.side = -curve.side;
    curve.twist = -curve.twist;
}

void mirror(Fit& fit)
{
    if (fit.side)
        fit.side = fit.side == Left ? Right : Left;
    swapSide(fit.point);
    if (fit.measure == Fit::Measure::Coordinate && fit.axis == 0)
        fit.value = -fit.value;
}

} // namespace

Key Key::mirrored() const
{
    Key key = *this;
    swapSide(key.pin);
    swapSide(key.place.point);
    key.place.offset.setX(-place.offset.x());
    key.attitude = {-attitude.turn, attitude.pitch, -attitude.roll, -attitude.spin};
    mirror(key.spine);
    mirror(key.neck);

    // Limbs trade places without a change of sign, because x points outwards on both sides.
    std::swap(key.arms[Left], key.arms[Right]);
    std::swap(key.legs[Left], key.legs[Right]);
    for (const Side side : kSides) {
        swapSide(key.arms[side].place.point);
        swapSide(key.legs[side].place.point);
    }
    for (auto& [freedom, fit] : key.fits)
        mirror(fit);
    return key;
}

} // namespace zelmora::bake
