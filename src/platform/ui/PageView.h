#pragma once

#include "platform/ui/View.h"

namespace zelmora {

/// A view that fills the canvas and lets nothing show through. At rest it stops the drawing of all that lies beneath.
class PageView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using View::View;

    bool coversCanvas() const override { return active() && offset().isNull(); }
};

} // namespace zelmora
