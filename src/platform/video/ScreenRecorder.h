#pragma once

#include "platform/loop/Component.h"
#include "platform/video/VideoFile.h"

#include <optional>

namespace zelmora {

class View;

/// Records the canvas to a video that runs on the frame loop's time.
class ScreenRecorder : public Component {
public:
    using Component::Component;

    /// With `alone`, nothing that lies above that view is recorded. Throws a Failure when it cannot record.
    void start(const QString& path, const View* alone = nullptr);
    /// Returns when every frame is in the file.
    void stop() { m_video.reset(); }

private:
    void LateUpdate() override;

    std::optional<VideoFile> m_video;
    const View* m_alone = nullptr;
    double m_seconds = 0;
};

} // namespace zelmora
