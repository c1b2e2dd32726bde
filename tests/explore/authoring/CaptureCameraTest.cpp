/*
 * Drives the recording buttons of the exercise page and examines the video files they produce. An
 * environment variable decides whether the recording aids appear, so it is set before the app
 * starts or restarts, and the fixture's destructor clears it. Recordings land in the Captures data
 * folder, where the helpers list them by name and hand them to ffprobe for facts about the stream
 * and to ffmpeg for single frames. Both programs have to be on the search path.
 */
#include "support/AppTest.h"

#include <QDir>
#include <QProcess>

namespace zelmora {
namespace {

constexpr auto kAuthorToolsVariable = "ZELMORA_AUTHOR_TOOLS";

/// What ffprobe reads in the file's video stream, as "KEY=VALUE" lines.
QStringList probe(const QString& video)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                   "stream=codec_name,width,height,nb_read_frames", "-of", "default=noprint_wrappers=1", video});
    // Blocks until ffprobe ends or Qt's default time limit passes. If the program cannot start,
    // the output and so the returned list are empty, which fails the caller's expectations.
    ffprobe.waitForFinished();
    return QString(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

/// One frame of the video, from that many seconds in.
QImage frameOf(const QString& video, double seconds)
{
    QProcess ffmpeg;
    // With -ss ahead of -i the seek applies to the input, and the final "-" sends the PNG to
    // standard output. A failure gives a null image, which the caller checks for.
    ffmpeg.start("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", video, "-frames:v", "1", "-f",
                            "image2pipe", "-vcodec", "png", "-"});
    ffmpeg.waitForFinished();
    return QImage::fromData(ffmpeg.readAllStandardOutput(), "PNG");
}

class CaptureCamera : public AppTest {
protected:
    // The variable belongs to the whole process, so left set it would show the aids to a later
    // test that expects them hidden.
    ~CaptureCamera() override { qunsetenv(kAuthorToolsVariable); }

    QStringList videos() const
    {
        QStringList paths;
        for (const QFileInfo& file : QDir(dataFile("Captures")).entryInfoList({"*.mp4"}, QDir::Files, QDir::Name))
            paths.append(file.filePath());
        return paths;
    }

    /// Records while the app's clock runs on for that long.
    void record(const QString& button, double seconds)
    {
        app().tap(button);
        app().wait(seconds);
        // One button both starts and stops its recording. The second tap has to hit the same one,
        // because the other would be refused while this recording runs.
        app().tap(button);
        EXPECT_EQ(textOf("captureFromCameraText"), "Stopped");
    }
};

TEST_F(CaptureCamera, ItsAidsShowOnlyUnderTheSettingForAuthors)
{
    const QStringList aids = {"captureWithUIButton", "captureWithoutUIButton", "frameTimeText", "screenshotButton"};
    start();
    app().tap("exerciseButton");
    for (const QString& aid : aids)
        EXPECT_FALSE(sees(aid)) << aid.toStdString();

    qputenv(kAuthorToolsVariable, "1");
    // The app has to come up anew with the variable set, and the exercise page has to be opened
    // again after that.
    restart();
    app().tap("exerciseButton");
    for (const QString& aid : aids)
        EXPECT_TRUE(sees(aid)) << aid.toStdString();
    EXPECT_THAT(textOf("frameTimeText").toStdString(), testing::EndsWith("fps)"));
}

TEST_F(CaptureCamera, OneRecordingRunsAtATime)
{
    qputenv(kAuthorToolsVariable, "1");
    start();
    app().tap("exerciseButton");
    app().tap("captureWithUIButton");
    EXPECT_EQ(textOf("captureFromCameraText"), "Captureing(With UI)");
    app().tap("captureWithoutUIButton");
    // The toast names the recording in progress and not the one just asked for, and the refused
    // tap leaves the status text as it was.
    EXPECT_EQ(toast(), "Captureing(With UI), Please stop it first~");
    EXPECT_EQ(textOf("captureFromCameraText"), "Captureing(With UI)");
    app().tap("captureWithUIButton");

    app().tap("captureWithoutUIButton");
    EXPECT_EQ(textOf("captureFromCameraText"), "Captureing(Without UI)");
    app().tap("captureWithUIButton");
    EXPECT_EQ(toast(), "Captureing(Without UI), Please stop it first~");
    app().tap("captureWithoutUIButton");
    EXPECT_EQ(textOf("captureFromCameraText"), "Stopped");
    // Two recordings ran to their end; the refused taps left no file.
    EXPECT_EQ(videos().size(), 2);
}

TEST_F(CaptureCamera, WritesAPlayableVideoWithOrWithoutTheUI)
{
    qputenv(kAuthorToolsVariable, "1");
    start();
    app().tap("exerciseButton");
    // A tap on the chest opens the exercise panel, which the pixel check at the end needs in the
    // picture.
    app().tap(QPointF(480, 660));
    record("captureWithUIButton", 2);
    record("captureWithoutUIButton", 2);

    const QStringList written = videos();
    ASSERT_EQ(written.size(), 2);
    for (const QString& video : written) {
        SCOPED_TRACE(qPrintable(video));
        const QStringList stream = probe(video);
        EXPECT_THAT(stream, testing::IsSupersetOf({"codec_name=h264", "width=540", "height=960"}));
        const auto frames =
            std::ranges::find_if(stream, [](const QString& line) { return line.startsWith("nb_read_frames="); });
        ASSERT_NE(frames, stream.end());
        // Two seconds at 30 frames give 60, so 57 to 63 frames pass.
        EXPECT_NEAR(frames->section('=', 1).toInt(), 2 * 30, 3) << "30 frames a second of the app's time";
    }

    // The exercise panel is white where the stage behind it is tinted.
    const QPoint onThePanel(300, 870);
    // Relies on file names that sort in the order of recording: the first file is taken as the one
    // with the UI. One second in is the middle of each recording, away from its start and stop.
    const QImage withUI = frameOf(written[0], 1), withoutUI = frameOf(written[1], 1);
    ASSERT_FALSE(withUI.isNull() || withoutUI.isNull());
    EXPECT_EQ(withUI.pixel(onThePanel), qRgb(255, 255, 255));
    EXPECT_LT(qGray(withoutUI.pixel(onThePanel)), 245) << "the panel was recorded";
}

} // namespace
} // namespace zelmora
