#include "support/AppTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTest>

namespace zelmora {
namespace {

using namespace std::chrono_literals;

/// Real processes of the app on one data folder, the test's own.
class SecondStart : public AppTest {
protected:
    /// Starts the driven app and waits for it to answer its first command; it runs until its script ends.
    void startFirst(QProcess& first)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "zelmora.info=true");
        first.setProcessEnvironment(environment);
        first.start(program("drive"), {"--size", "135x240"});
        first.write("screen\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.canReadLine(); }, 60'000));
        ASSERT_TRUE(first.readLine().contains("\"controls\""));
    }

    /// Runs a start to its end with a script that looks at the screen and quits.
    static QProcess& runToTheEnd(QProcess& start, const char* name)
    {
        start.start(program(name), {"--size", "135x240"});
        start.write("screen\nquit\n");
        start.closeWriteChannel();
        EXPECT_TRUE(QTest::qWaitFor([&] { return start.state() == QProcess::NotRunning; }, 60'000));
        return start;
    }

    /// Each file of the data folder with a digest of its contents.
    QStringList folderContents() const
    {
        QStringList contents;
        QDir folder(dataFile(""));
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile file(folder.filePath(name));
            file.open(QIODevice::ReadOnly);
            contents += name + ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
        }
        return contents;
    }

private:
    static QString program(const char* name) { return QCoreApplication::applicationDirPath() + '/' + name; }
};

TEST_F(SecondStart, SaysInOneLineThatTheFirstRunsAndTouchesNothing)
{
    QProcess first;
    startFirst(first);
    const QStringList before = folderContents();

    for (const char* second : {"drive", "zelmora"}) {
        SCOPED_TRACE(second);
        QProcess start;
        runToTheEnd(start, second);
        EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start.exitCode(), EXIT_FAILURE);
        EXPECT_TRUE(start.readAllStandardOutput().isEmpty());
        const QStringList said = QString::fromUtf8(start.readAllStandardError()).split('\n').filter("Zelmora");
        EXPECT_THAT(said,
                    testing::ElementsAre("Zelmora is already running on the data folder " + QDir(dataFile("")).path()));
        EXPECT_EQ(folderContents(), before);
    }
    QByteArray firstSaid;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            firstSaid += first.readAllStandardError();
            return firstSaid.count("A later start on the same data folder asked for the window") == 2;
        },
        10'000));

    first.write("quit\n");
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(60'000));
    QProcess afterTheFirst;
    EXPECT_TRUE(runToTheEnd(afterTheFirst, "drive").readAllStandardOutput().contains("\"controls\""));
}

TEST_F(SecondStart, RunsWhenTheFirstWasKilled)
{
    for (int kill = 0; kill < 3; ++kill) {
        QProcess first;
        startFirst(first);
        first.kill();
        ASSERT_TRUE(first.waitForFinished(10'000));

        QProcess again;
        EXPECT_TRUE(runToTheEnd(again, "drive").readAllStandardOutput().contains("\"controls\""));
        EXPECT_EQ(again.exitCode(), EXIT_SUCCESS);
    }
}

} // namespace
} // namespace zelmora
