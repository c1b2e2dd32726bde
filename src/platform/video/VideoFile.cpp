/*
 * Pipes raw pictures into an ffmpeg process that encodes them; closing the pipe in the destructor
 * is what lets it finish the file.
 */
#include "platform/video/VideoFile.h"

#include "platform/Failure.h"
#include "platform/Log.h"

namespace zelmora {

// The colour format that every player reads needs an even width and height.
VideoFile::VideoFile(const QString& path, QSize size) : m_path(path), m_size(size.width() & ~1, size.height() & ~1)
{
    // Raw video has no header, so the size and rate are declared here and each frame written must
    // match them.
    const QString input = concatenated("-f rawvideo -pixel_format rgb0 -framerate ", kFramesPerSecond, " -video_size ",
                                       m_size.width(), 'x', m_size.height(), " -i -");
    const QString output = "-codec:v libx264 -preset veryfast -pix_fmt yuv420p -y";
    // The path is added after the split, so that spaces in it do not break it into several
    // arguments.
    m_encoder.start("ffmpeg", ("-loglevel error " + input + ' ' + output).split(' ') << "file:" + path);
    if (!m_encoder.waitForStarted())
        throw Failure("Cannot start ffmpeg: " + m_encoder.errorString());
}

VideoFile::~VideoFile()
{
    m_encoder.closeWriteChannel();
    m_encoder.waitForFinished();
    if (m_encoder.state() == QProcess::NotRunning && m_encoder.exitStatus() == QProcess::NormalExit
        && m_encoder.exitCode() == 0)
        logInfo("Wrote the video ", m_path);
    else
        logError("Cannot write the video ", m_path, ": ", m_encoder.readAllStandardError().simplified());
}

void VideoFile::append(const QImage& picture)
{
    // Counted even when the encoder has stopped, or the recorder's catch-up loop would never end.
    ++m_frameCount;
    if (m_encoder.state() != QProcess::Running)
        return;
    // Four bytes a pixel match rgb0 and leave no padding between rows.
    const QImage frame = picture.scaled(m_size).convertToFormat(QImage::Format_RGBX8888);
    m_encoder.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    // Frames are large, and would pile up in memory if the encoder fell behind.
    while (m_encoder.bytesToWrite() > 0 && m_encoder.waitForBytesWritten()) {
    }
}

} // namespace zelmora
