#pragma once

#include "app/FitnessApplication.h"
#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// The bar at the foot of the screen with a button for each of the four pages. MainPanel does the switching.
class Dock : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit Dock(QObject* parent);

    CONTROL(Button, homeButton)
    CONTROL(Picture, homeButtonImage)
    CONTROL(Label, homeButtonText)
    CONTROL(Button, exerciseButton)
    CONTROL(Picture, exerciseButtonImage)
    CONTROL(Label, exerciseButtonText)
    CONTROL(Button, muscleButton)
    CONTROL(Picture, muscleButtonImage)
    CONTROL(Label, muscleButtonText)
    CONTROL(Button, accountButton)
    CONTROL(Picture, accountButtonImage)
    CONTROL(Label, accountButtonText)

    static constexpr double kSlideSeconds = 0.1;

    /// Slides it up to its place at y 90.
    void show(double duration = kSlideSeconds);
    /// Slides it down to y -200.
    void hide(double duration = kSlideSeconds);

    void markChosen(DockPage page);

private:
    void Start() override;
};

} // namespace zelmora
