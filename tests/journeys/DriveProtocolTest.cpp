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
    drive.write("tap \"Me\"\ntap noSuchControl\nwait soon\nshot " + dataFile("shot.png").toUtf8()
                + "\nscreen\nquit\nscreen\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return drive.state() == QProcess::NotRunning; }, 120'000));
    EXPECT_EQ(drive.exitCode(), 0);

    const QByteArrayList answers = drive.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(answers.size(), 6) << "nothing is read after quit";
    EXPECT_EQ(answers[0], R"({"ok":true})");
    EXPECT_TRUE(answers[1].startsWith(R"({"ok":false,"error":)"));
    EXPECT_TRUE(answers[2].startsWith(R"({"ok":false,"error":)"));
    EXPECT_EQ(QImage(dataFile("shot.png")).size(), QSize(270, 600));
    const QJsonObject dockButton{
        {"name", "accountButton"}, {"text", "Me"}, {"x", 810}, {"y", 2220}, {"w", 270}, {"h", 180}};
    EXPECT_TRUE(QJsonDocument::fromJson(answers[4])["controls"].toArray().contains(dockButton));
}

} // namespace
} // namespace zelmora
