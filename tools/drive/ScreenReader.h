#pragma once

#include "Driver.h"

namespace zelmora {

/// The controls in sight, from the top of the screen down. A web page's links are among them, named "link", and its
/// whole text is that of the control "webPage".
std::vector<SeenControl> readScreen(Canvas& canvas);

/// The first control whose `field` is `wanted`; one that can be tapped comes before a label.
std::optional<SeenControl> firstWith(const std::vector<SeenControl>& controls, QString SeenControl::*field,
                                     const QString& wanted);

bool isAnythingFlung(Canvas& canvas);
bool isOverWebPage(Canvas& canvas, QPointF point);

/// Web pages live in another process and on the real clock: this waits until they have handled their input and drawn.
void letWebPagesReact(Canvas& canvas);

} // namespace zelmora
