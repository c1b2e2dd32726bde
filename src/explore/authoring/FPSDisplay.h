#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Label.h"

namespace zelmora {

/// An aid for authors: shows the smoothed frame time over everything else.
class FPSDisplay : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit FPSDisplay(QObject* parent);

    CONTROL(Label, frameTimeText)

private:
    void Update() override;

    /// In seconds.
    double deltaTime = 0;
};

} // namespace zelmora
