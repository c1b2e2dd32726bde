#pragma once

#include "platform/ui/View.h"

namespace zelmora {

/// Turns while a sign-in is under way; ButtonManager shows and hides it.
class LoadingSpinner : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    static constexpr QPointF kShownAt{0, 800};
    static constexpr QPointF kHiddenAt{0, -2000};

    explicit LoadingSpinner(QObject* parent) : View(parent) { setRestingPosition(kShownAt); }
};

} // namespace zelmora
