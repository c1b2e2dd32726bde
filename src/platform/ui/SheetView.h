#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"

namespace zelmora {

/// A sheet or dialog that rises over the screen. Its mask dims what lies beneath; give the mask an action to let a tap
/// beside the sheet close it.
class SheetView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit SheetView(QObject* parent = nullptr) : View(parent)
    {
        mask->setObjectName("Mask"); // The name by which the slides find it.
        mask->setActive(false);
    }

    CONTROL(Button, mask)
};

} // namespace zelmora
