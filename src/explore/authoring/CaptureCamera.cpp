/*
 * Lets two buttons share one recorder, each starting its own kind of recording and stopping only
 * that kind. The label's text serves as the state, which toggleRecording compares with the status
 * of the button pressed.
 */
#include "explore/authoring/CaptureCamera.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/stage/Stage.h"

namespace zelmora {

namespace {

// Both shown and compared, so every place that sets or tests the stopped state has to use this
// same text.
constexpr auto kStopped = "Stopped";

QString newVideoPath()
{
    // The milliseconds keep apart two recordings begun within the same second.
    return Settings::current().dataFile("Captures/" + Clock::now().toLocalTime().toString("yyyyMMdd-HHmmss-zzz")
                                        + ".mp4");
}

} // namespace

CaptureCamera::CaptureCamera(QObject* parent) : View(parent)
{
    setAnchoredPosition({0, 0});
    captureWithUIButton->onClick([this] { OnCameraCaptureWithUIButton(); });
    captureWithoutUIButton->onClick([this] { OnCameraCaptureWithoutUIButton(); });
}

void CaptureCamera::Start()
{
    captureWithUIButton->setText(localized("录制界面", "With UI"));
    captureWithoutUIButton->setText(localized("仅录模型", "Without UI"));
    // Without this first text, toggleRecording would take its last branch and refuse to start.
    captureFromCameraText->setText(kStopped);
}

void CaptureCamera::OnCameraCaptureWithUIButton()
{
    toggleRecording("Captureing(With UI)", nullptr);
}

void CaptureCamera::OnCameraCaptureWithoutUIButton()
{
    toggleRecording("Captureing(Without UI)", App::gameObjectManager->modelsRoot);
}

void CaptureCamera::toggleRecording(const QString& status, const View* alone)
{
    const QString current = captureFromCameraText->text();
    if (current == kStopped) {
        m_recorder.start(newVideoPath(), alone);
        captureFromCameraText->setText(status);
    } else if (current == status) {
        // Reached only when the button pressed is the one that started the recording, since the
        // two statuses differ.
        m_recorder.stop();
        captureFromCameraText->setText(kStopped);
    } else {
        App::buttonmanager->showToast(current + ", Please stop it first~");
    }
}

} // namespace zelmora

#include "moc_CaptureCamera.cpp"
