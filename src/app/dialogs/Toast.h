#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Label.h"

namespace zelmora {

/// The short message that ButtonManager::showToast() slides up. Its position counts from the canvas's centre.
class Toast : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    static constexpr double kShownY = -500;
    static constexpr double kHiddenY = -2000;

    explicit Toast(QObject* parent) : View(parent) { setAnchoredPosition({0, kHiddenY}); }

    CONTROL(Label, toastText)
};

} // namespace zelmora
