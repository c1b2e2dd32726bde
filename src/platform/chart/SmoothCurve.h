#pragma once

#include <QList>
#include <QPointF>

namespace zelmora {

/// A smooth curve through points that are in order of x, as a polyline with a vertex about every `step` along x.
/// Between two neighbours it stays between their values and never turns back, however unevenly they are spaced.
/// Points closer together than `step` are reduced to their first, lowest, highest and last.
QList<QPointF> smoothCurve(const QList<QPointF>& points, double step);

} // namespace zelmora
