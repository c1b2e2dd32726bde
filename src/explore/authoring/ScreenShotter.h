#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"

namespace zelmora {

/// An aid for authors: saves the screen as Assets/ScreenShot01.png in the working directory.
class ScreenShotter : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit ScreenShotter(QObject* parent);

    CONTROL(Button, screenshotButton)

    void TakeScreenshot();

private:
    Task captureAfterThisFrame();
    static void SaveScreenShot(const QImage& picture, const QString& name);
};

} // namespace zelmora
