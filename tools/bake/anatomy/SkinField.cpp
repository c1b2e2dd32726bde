/*
 * Turns a skin into a grid of signed depths, positive inside, and answers every query from that
 * grid. The constructor sets the corner and the cell counts first, because all indexing rests on
 * them, then scatters seeds over the skin, measures each cell against a near seed and blurs the
 * result. depthAt reads the grid, slopeAt takes differences of depthAt, and the methods that move
 * a place follow that slope.
 */
#include "anatomy/SkinField.h"

#include "anatomy/Easing.h"
#include "figure/Body.h"

namespace zelmora::bake {
namespace {

constexpr float kCellSize = 0.005f;
// Twelve cells of room round the skin, so that places outside it have a depth too; further out,
// depthAt gives the value at the grid's rim.
constexpr float kMargin = 0.06f;

/// Only the left half of the skin is measured, so the thighs do not melt together; the cells go on beyond the middle
/// as far as the blur reaches.
constexpr float kBeyondMiddle = 4 * kCellSize;

} // namespace

SkinField::SkinField(const Surface& skin)
{
    Bounds bounds;
    for (const Surface::Point& point : skin.points)
        bounds.include(point.position);
    m_corner = {-kBeyondMiddle, bounds.min.y() - kMargin, bounds.min.z() - kMargin};
    for (int axis = 0; axis < 3; ++axis)
        m_cells[axis] = int((bounds.max[axis] + kMargin - m_corner[axis]) / kCellSize);

    measure(scatterSeeds(skin));
    blur();
}

QVector3D SkinField::centreOf(const Cell& cell) const
{
    return m_corner + kCellSize * QVector3D(cell[0], cell[1], cell[2]);
}

std::vector<SkinField::Seed> SkinField::scatterSeeds(const Surface& skin)
{
    const std::vector<QVector3D> normals = skin.normals();
    std::vector<Seed> seeds;
    for (const auto& [a, b, c] : skin.triangles) {
        const QVector3D &pa = skin.points[a.point].position, &pb = skin.points[b.point].position,
                        &pc = skin.points[c.point].position;
        const float longest = std::max({pa.distanceToPoint(pb), pb.distanceToPoint(pc), pc.distanceToPoint(pa)});
        // Keeps the seeds along an edge at most two thirds of a cell apart. A longest side of 22
        // mm gives 1 + int(6.6) = 7 steps, so 28 seeds about 3 mm apart.
        const int steps = 1 + int(1.5f * longest / kCellSize);
        for (int i = 0; i < steps; ++i) {
            for (int j = 0; i + j < steps; ++j) {
                // The thirds keep each seed off the edges, so neighbouring triangles never seed
                // the same place; a single step gives the centroid.
                const float u = (i + 1 / 3.0f) / steps, v = (j + 1 / 3.0f) / steps, w = 1 - u - v;
                const QVector3D position = u * pa + v * pb + w * pc;
                const QVector3D normal = u * normals[a.point] + v * normals[b.point] + w * normals[c.point];
                if (position.x() > 0)
                    seeds.push_back({position, normal.normalized()});
            }
        }
    }
    return seeds;
}

/// Every seed claims the cells round it; sweeps along each axis then hand the nearest seed on from cell to cell.
void SkinField::measure(const std::vector<Seed>& seeds)
{
    const int count = m_cells[0] * m_cells[1] * m_cells[2];
    std::vector<const Seed*> nearest(count);
    std::vector<float> squared(count, Bounds::kFar);
    const auto offer = [&](const Cell& cell, const Seed* seed) {
        const int index = indexOf(cell);
        if (!seed || seed == nearest[index])
            return;
        if (const float distance = (centreOf(cell) - seed->position).lengthSquared(); distance < squared[index]) {
            squared[index] = distance;
            nearest[index] = seed;
        }
    };
    const auto forEachCell = [&](bool backwards, auto visit) {
        const auto along = [&](int axis, int i) { return backwards ? m_cells[axis] - 1 - i : i; };
        for (int z = 0; z < m_cells[2]; ++z) {
            for (int y = 0; y < m_cells[1]; ++y) {
                for (int x = 0; x < m_cells[0]; ++x)
                    visit(Cell{along(0, x), along(1, y), along(2, z)});
            }
        }
    };

    for (const Seed& seed : seeds) {
        const QVector3D at = (seed.position - m_corner) / kCellSize;
        // The bits of `corner` pick the cell: 5 is one further along x and z, but not y.
        for (int corner = 0; corner < 8; ++corner)
            offer({int(at.x()) + corner % 2, int(at.y()) + corner / 2 % 2, int(at.z()) + corner / 4}, &seed);
    }
    // A forward sweep hands seeds to higher indices only, a backward one to lower. After one pair
    // every cell has a seed, provided there is any; the second pair lets better candidates travel
    // on.
    for (const bool backwards : {false, true, false, true}) {
        forEachCell(backwards, [&](const Cell& cell) {
            for (int axis = 0; axis < 3; ++axis) {
                Cell previous = cell;
                previous[axis] += backwards ? 1 : -1;
                if (previous[axis] >= 0 && previous[axis] < m_cells[axis])
                    offer(cell, nearest[indexOf(previous)]);
            }
        });
    }

    m_depths.resize(count);
    forEachCell(false, [&](const Cell& cell) {
        const int index = indexOf(cell);
        const float distance = std::sqrt(squared[index]);
        // Positive behind the seed's outward normal: with a seed at height 1 facing up, a centre
        // at 0.98 gives 0.02, which is inside.
        const float belowPlane =
            QVector3D::dotProduct(nearest[index]->position - centreOf(cell), nearest[index]->normal);
        // Close to the skin the gaps between the seeds would show in the distance, but not in the seed's plane.
        m_depths[index] = distance < 2 * kCellSize ? belowPlane : std::copysign(distance, belowPlane);
    });
}

void SkinField::blur()
{
    // Steps of one cell along x, y and z in the flat array. Two passes weighted 1-2-1 amount to
    // 1-4-6-4-1 over 16, which reaches two cells each way.
    for (const int stride : {indexOf({1, 0, 0}), indexOf({0, 1, 0}), indexOf({0, 0, 1})}) {
        for (int pass = 0; pass < 2; ++pass) {
            const std::vector<float> sharp = m_depths;
            for (size_t i = stride; i + stride < sharp.size(); ++i)
                m_depths[i] = (sharp[i - stride] + 2 * sharp[i] + sharp[i + stride]) / 4;
        }
    }
}

float SkinField::depthAt(const QVector3D& place) const
{
    // The outermost cells are left out, because the blur wraps round from one row into the next.
    constexpr float kRim = 2;
    QVector3D at = (onLeft(place) - m_corner) / kCellSize;
    Cell cell;
    for (int axis = 0; axis < 3; ++axis) {
        // With 100 cells along an axis the place is held between 2 and 96, so only cells 2 to 97
        // are read and the upper neighbour exists.
        at[axis] = std::clamp(at[axis], kRim, m_cells[axis] - 2 - kRim);
        cell[axis] = int(at[axis]);
        at[axis] -= cell[axis];
    }
    const auto row = [&](int y, int z) {
        const int index = indexOf({cell[0], cell[1] + y, cell[2] + z});
        return blend(m_depths[index], m_depths[index + 1], at.x());
    };
    return blend(blend(row(0, 0), row(1, 0), at.y()), blend(row(0, 1), row(1, 1), at.y()), at.z());
}

// The lower side minus the upper makes the slope point outwards, where depth falls. It is about 1
// long near the skin and shrinks midway between two skins, where the depths on either side cancel
// out.
QVector3D SkinField::slopeAt(const QVector3D& place) const
{
    QVector3D slope;
    for (int axis = 0; axis < 3; ++axis) {
        QVector3D step;
        step[axis] = kCellSize;
        slope[axis] = (depthAt(place - step) - depthAt(place + step)) / (2 * kCellSize);
    }
    return slope;
}

QVector3D SkinField::onSkin(QVector3D place) const
{
    constexpr int kMostSteps = 8;
    constexpr float kCloseEnough = 0.0002f;
    for (int step = 0; step < kMostSteps; ++step) {
        const float depth = depthAt(place);
        if (std::abs(depth) < kCloseEnough)
            break;
        // A negative depth turns the step inwards. The depth is blurred, so one step may miss the
        // skin and the loop measures again.
        place += depth * outwardAt(place);
    }
    return place;
}

QVector3D SkinField::sunk(QVector3D place, float distance) const
{
    // No step is longer than a cell, and the slope is read afresh for each: 12 mm makes three
    // steps of 4 mm. The slope must stay unnormalized, as its shrinking is what stops the path in
    // the middle.
    const int steps = 1 + int(std::abs(distance) / kCellSize);
    for (int step = 0; step < steps; ++step)
        place -= distance / steps * slopeAt(place);
    return place;
}

// Samples every millimetre, so the place returned lies up to one step past the skin. `direction`
// must have unit length for `reach` to be in metres.
std::optional<QVector3D> SkinField::crossing(const QVector3D& from, const QVector3D& direction, float reach) const
{
    constexpr float kStep = 0.001f;
    const bool startsInside = depthAt(from) > 0;
    for (float distance = 0; distance < reach; distance += kStep) {
        if (const QVector3D place = from + distance * direction; (depthAt(place) > 0) != startsInside)
            return place;
    }
    return std::nullopt;
}

} // namespace zelmora::bake
