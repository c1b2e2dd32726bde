/*
 * Tests the drive program, which reads commands from its standard input and answers each with a
 * line of JSON, and the app clock behind its waits. The program runs as a process of its own, and
 * its answers are read once it has ended.
 */
#include "platform/Clock.h"
#include "platform/loop/Timer.h"
#include "support/AppTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

namespace zelmora {
namespace {

class DriveProtocol : public AppTest {};

TEST_F(DriveProtocol, AnswersEachLineWithOneLineOfJson)
{
    QProcess drive;
    drive.start(QCoreApplication::applicationDirPath() + "/drive", {"--size", "270x600"});
    // Seven commands, of which the last comes after quit and must get no answer, so six lines are
    // expected.
    drive.write("tap \"Me\"\ntap noSuchControl\nwait soon\nshot " + dataFile("shot.png").toUtf8()
                + "\nscreen\nquit\nscreen\n");
    // Keeps this process's event loop running, which QProcess needs to write the commands and
    // notice the end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drive.state() == QProcess::NotRunning; }, 120'000));
    EXPECT_EQ(drive.exitCode(), 0);

    const QByteArrayList answers = drive.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(answers.size(), 6) << "nothing is read after quit";
    EXPECT_EQ(answers[0], R"({"ok":true})");
    EXPECT_TRUE(answers[1].startsWith(R"({"ok":false,"error":)"));
    EXPECT_TRUE(answers[2].startsWith(R"({"ok":false,"error":)"));
    EXPECT_EQ(QImage(dataFile("shot.png")).size(), QSize(270, 600));
    // Controls are given in canvas units, not window pixels: 810 + 270 = 1080 is four times the
    // window's width of 270.
    const QJsonObject dockButton{
        {"name", "accountButton"}, {"text", "Me"}, {"x", 810}, {"y", 2220}, {"w", 270}, {"h", 180}};
    EXPECT_TRUE(QJsonDocument::fromJson(answers[4])["controls"].toArray().contains(dockButton));
}

TEST_F(DriveProtocol, AWaitOfYearsPassesInFullAndOneBeyondACenturyOrAnEndlessHoldIsRefused)
{
    constexpr double kThreeYears = 100'000'000;
    start();
    Timer stopwatch(Timer::Kind::Stopwatch);
    Timer rest(Timer::Kind::Countdown);
    int restsOver = 0;
    rest.onTimeUp = [&] { ++restsOver; };
    // The 90 seconds run out early in the wait, and onTimeUp must still be called just once.
    rest.setCurrentTime(90);
    stopwatch.start();
    rest.start();
    const double before = Clock::elapsed();
    app().wait(kThreeYears);
    // With the few frames that the app then takes to settle.
    EXPECT_NEAR(Clock::elapsed() - before, kThreeYears, 1);
    EXPECT_NEAR(stopwatch.currentTime(), Clock::elapsed() - before, 1e-3);
    EXPECT_EQ(restsOver, 1);
    app().tap("accountButton");
    EXPECT_TRUE(sees("FeedbackButton")) << "it still answers";

    QProcess drive;
    drive.start(QCoreApplication::applicationDirPath() + "/drive", {"--size", "270x600"});
    // The limit of 3155760000 seconds is 100 years of 365.25 days, so 4e9 is too long. NaN
    // compares false with both bounds and must be refused as well.
    drive.write("wait 100000000\nwait 4e9\nwait nan\ndrag 500 900 500 500 1e12\nquit\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return drive.state() == QProcess::NotRunning; }, 120'000));
    const QByteArrayList answers = drive.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(answers.size(), 5);
    EXPECT_EQ(answers[0], R"({"ok":true})");
    EXPECT_EQ(answers[1], R"({"ok":false,"error":"A wait lasts from 0 to 3155760000 seconds"})");
    EXPECT_TRUE(answers[2].startsWith(R"({"ok":false,"error":)"));
    EXPECT_EQ(answers[3], R"({"ok":false,"error":"A drag holds still from 0 to 60 seconds"})");
}

} // namespace
} // namespace zelmora
