/*
 * Grabs the canvas when a video frame is due and appends the picture as often as the elapsed time
 * calls for.
 */
#include "platform/video/ScreenRecorder.h"

#include "platform/loop/FrameLoop.h"
#include "platform/ui/Canvas.h"

#include <QDir>

namespace zelmora {

void ScreenRecorder::start(const QString& path, const View* alone)
{
    QFileInfo(path).dir().mkpath(".");
    const QImage firstFrame = canvas().grab(alone);
    m_video.emplace(path, firstFrame.size());
    m_video->append(firstFrame);
    m_alone = alone;
    m_seconds = 0;
}

void ScreenRecorder::LateUpdate()
{
    if (!m_video)
        return;
    m_seconds += frameLoop().deltaTime();
    // The first frame stands for time zero, so at 0.11 seconds (3.3 frames) a count of 1 grows to
    // 4.
    const auto isFrameDue = [this] { return m_video->frameCount() <= m_seconds * VideoFile::kFramesPerSecond; };
    if (!isFrameDue())
        return;
    // A slow frame is repeated, so that the video keeps time.
    const QImage picture = canvas().grab(m_alone);
    while (isFrameDue())
        m_video->append(picture);
}

} // namespace zelmora
