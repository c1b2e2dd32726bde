#pragma once

#include <QImage>
#include <QProcess>

namespace zelmora {

/// An H.264 video that is being written, frame by frame, through ffmpeg. Destroying it completes the file.
class VideoFile {
public:
    static constexpr int kFramesPerSecond = 30;

    /// Throws a Failure when ffmpeg cannot be started.
    VideoFile(const QString& path, QSize size);
    ~VideoFile();

    /// A picture of another size is scaled.
    void append(const QImage& picture);
    qint64 frameCount() const { return m_frameCount; }

private:
    QString m_path;
    QSize m_size;
    QProcess m_encoder;
    qint64 m_frameCount = 0;
};

} // namespace zelmora
