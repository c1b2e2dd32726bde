/*
 * Grabs the canvas without the screenshot button on it and writes the image to a PNG file.
 */
#include "explore/authoring/ScreenShotter.h"

#include "platform/Language.h"
#include "platform/ui/Canvas.h"

#include <QDir>

namespace zelmora {

ScreenShotter::ScreenShotter(QObject* parent) : View(parent)
{
    setAnchoredPosition({0, 0});
    screenshotButton->setText(localized("截图", "Screenshot"));
    screenshotButton->onClick([this] { TakeScreenshot(); });
}

void ScreenShotter::TakeScreenshot()
{
    startTask(captureAfterThisFrame());
}

Task ScreenShotter::captureAfterThisFrame()
{
    co_await NextFrame{};
    // Nothing is awaited between hiding the button and showing it again, so this task never leaves
    // it hidden across a frame.
    screenshotButton->setActive(false);
    const QImage picture = canvas().grab();
    screenshotButton->setActive(true);
    // The name is fixed, so each new picture replaces the one before.
    SaveScreenShot(picture, "ScreenShot01");
}

void ScreenShotter::SaveScreenShot(const QImage& picture, const QString& name)
{
    const QString path = "Assets/" + name + ".png";
    if (!QDir().mkpath("Assets") || !picture.save(path))
        logError("Cannot write the screenshot ", path);
}

} // namespace zelmora

#include "moc_ScreenShotter.cpp"
