#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Label.h"

namespace zelmora {

/// The short message that ButtonManager::showToast() slides up. Shown, it stands just under the page's header, clear of
/// the buttons of the sheets and dialogs that rise from the bottom or stand in the middle; away from there it fades.
class Toast : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    static constexpr double kShownY = -500;
    static constexpr double kHiddenY = -2000;

    explicit Toast(QObject* parent) : View(parent)
    {
        setRestingPosition({0, kShownY});
        setAnchoredPosition({0, kHiddenY});
    }

    CONTROL(Label, toastText)
};

} // namespace zelmora
