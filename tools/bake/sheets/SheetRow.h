#pragma once

#include "motion/Rehearsal.h"

#include <QImage>

namespace zelmora::bake {

/// Four moments from the app's camera, the most telling one from the side, and the whole phone screen.
QImage drawContactRow(const Rehearsal& rehearsal, const QString& caption);

/// The first keys, large, from the front, the side and behind. With a point of the body, only what is near it.
QImage drawStudy(const Rehearsal& rehearsal, const QString& caption, const QString& point);

/// Pictures one under the other.
QImage stacked(std::span<const QImage> rows);

} // namespace zelmora::bake
