#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"
#include "platform/video/ScreenRecorder.h"

namespace zelmora {

/// An aid for authors: records the stage to a video in the data folder's "Captures", with or without the UI.
class CaptureCamera : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit CaptureCamera(QObject* parent);

    CONTROL(Button, captureWithUIButton)
    CONTROL(Button, captureWithoutUIButton)
    /// Says which recording runs, and is the only record of that.
    CONTROL(Label, captureFromCameraText)

private:
    void Start() override;
    void OnCameraCaptureWithUIButton();
    void OnCameraCaptureWithoutUIButton();
    void toggleRecording(const QString& status, const View* alone);

    ScreenRecorder m_recorder{this};
};

} // namespace zelmora
