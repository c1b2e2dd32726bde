#pragma once

#include "images/Subject.h"

namespace zelmora::bake {

// The kinds of picture. `colour` is that of the backdrop, for those that have one.

/// 256 × 256, transparent.
QImage drawIcon(const Subject& subject, const QColor& colour);

/// 512 × 512, transparent, fading out where the body leaves it.
QImage drawTile(const Subject& subject, const QColor& colour);

/// 384 × 384, transparent. It stands on the lower edge of a card, so the body is cut off there without fading.
QImage drawShortcut(const Subject& subject, const QColor& colour);

/// 1000 × 420, opaque: the figure on the right, and the left dark enough for white text.
QImage drawCard(const Subject& subject, const QColor& colour);

/// 512 × 512: the figure in a rounded square.
QImage drawLogo(const Subject& subject, const QColor& colour);

} // namespace zelmora::bake
