#include "support/AppTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHostInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include <csignal>

namespace zelmora {
namespace {

using namespace std::chrono_literals;

constexpr int kStartMilliseconds = 60'000;

/// How a start finds the disk and which folder it runs on.
struct Start {
    /// From this write on the disk is full, with the kill switch; never when 0.
    int fullFromWrite = 0;
    /// The test's own when empty.
    QString dataDir;
};

/// Real processes of the app on one data folder, the test's own.
class SecondStart : public AppTest {
protected:
    /// Starts the driven app and waits for it to answer its first command; it runs until its script ends.
    void startFirst(QProcess& first, const Start& how = {})
    {
        first.setProcessEnvironment(environment(how));
        first.start(program("drive"), {"--size", "135x240"});
        first.write("screen\n");
        waitForTheScreen(first);
    }

    /// Runs a start to its end with a script that looks at the screen and quits.
    static QProcess& runToTheEnd(QProcess& start, const char* name, const Start& how = {})
    {
        start.setProcessEnvironment(environment(how));
        start.start(program(name), {"--size", "135x240"});
        start.write("screen\nquit\n");
        start.closeWriteChannel();
        EXPECT_TRUE(QTest::qWaitFor([&] { return start.state() == QProcess::NotRunning; }, kStartMilliseconds));
        return start;
    }

    static void waitForTheScreen(QProcess& start)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return start.canReadLine(); }, kStartMilliseconds));
        ASSERT_TRUE(start.readLine().contains("\"controls\""));
    }

    static void quit(QProcess& start)
    {
        start.write("quit\n");
        start.closeWriteChannel();
        ASSERT_TRUE(start.waitForFinished(kStartMilliseconds));
    }

    /// Expects that a start ran, showed its screen and ended well.
    static void expectRuns(const Start& how = {})
    {
        QProcess start;
        const QByteArray said = runToTheEnd(start, "drive", how).readAllStandardOutput();
        EXPECT_TRUE(said.contains("\"controls\"")) << start.readAllStandardError().toStdString();
        EXPECT_EQ(start.exitCode(), EXIT_SUCCESS);
    }

    /// Expects that a start said in one line that another runs on the folder, and ended.
    void expectRefused(const char* name = "drive", const Start& how = {})
    {
        QProcess start;
        runToTheEnd(start, name, how);
        EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start.exitCode(), EXIT_FAILURE);
        EXPECT_TRUE(start.readAllStandardOutput().isEmpty());
        const QStringList said = QString::fromUtf8(start.readAllStandardError()).split('\n').filter("Zelmora");
        EXPECT_THAT(said,
                    testing::ElementsAre("Zelmora is already running on the data folder " + QDir(dataFile("")).path()));
    }

    void writeLockFile(const QByteArray& contents) const
    {
        QFile file(dataFile("instance.lock"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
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

    static QString program(const char* name) { return QCoreApplication::applicationDirPath() + '/' + name; }

private:
    static QProcessEnvironment environment(const Start& how)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "zelmora.info=true");
        if (how.fullFromWrite > 0) {
            environment.insert("LD_PRELOAD", program("libkill-switch.so"));
            environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
            environment.insert("ZELMORA_FAIL_AT_WRITE", QString::number(how.fullFromWrite));
        }
        if (!how.dataDir.isEmpty())
            environment.insert("ZELMORA_DATA_DIR", how.dataDir);
        return environment;
    }
};

/// What a lock file says, in the form in which earlier versions wrote it: the process, the program and the machine.
QByteArray lockFileNaming(qint64 pid, const QString& host)
{
    return QByteArray::number(pid) + "\nzelmora\n" + host.toUtf8() + "\n";
}

TEST_F(SecondStart, SaysInOneLineThatTheFirstRunsAndTouchesNothing)
{
    QProcess first;
    startFirst(first);
    const QStringList before = folderContents();

    for (const char* second : {"drive", "zelmora"}) {
        SCOPED_TRACE(second);
        expectRefused(second);
        EXPECT_EQ(folderContents(), before);
    }
    QByteArray firstSaid;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            firstSaid += first.readAllStandardError();
            return firstSaid.count("A later start on the same data folder asked for the window") == 2;
        },
        10'000));

    quit(first);
    expectRuns();
}

TEST_F(SecondStart, IsRefusedWhileTheFirstRunsWhatThereIsRoomForAndWhateverTheLockFileSays)
{
    const struct {
        const char* what;
        Start first;
        Start second;
        std::function<void()> meanwhile;
    } cases[]{
        {"the disk full since the first start", {.fullFromWrite = 1}, {.fullFromWrite = 1}, [] {}},
        {"the disk full since the first start, room for the second", {.fullFromWrite = 1}, {}, [] {}},
        {"the disk full as the second starts", {}, {.fullFromWrite = 1}, [] {}},
        {"the lock file removed", {}, {}, [&] { QFile::remove(dataFile("instance.lock")); }},
        {"the lock file naming another machine", {}, {}, [&] { writeLockFile(lockFileNaming(4242, "elsewhere")); }},
        {"the lock file naming no process", {}, {}, [&] { writeLockFile(lockFileNaming(0x7fff'fff0, "")); }},
    };
    for (const auto& [what, first, second, meanwhile] : cases) {
        SCOPED_TRACE(what);
        QProcess running;
        startFirst(running, first);
        meanwhile();
        expectRefused("drive", second);
        quit(running);
    }
}

TEST_F(SecondStart, RunsWhenNoLiveProcessHoldsTheFolderWhateverTheLockFileSays)
{
    QProcess onAnotherFolder;
    startFirst(onAnotherFolder, {.dataDir = dataFile("another")});
    const struct {
        const char* what;
        QByteArray lockFile;
    } cases[]{
        {"written on another machine, as in a folder restored from a backup", lockFileNaming(4242, "elsewhere")},
        // As a start in a new pid namespace would find a lock of the one before: its own pid is that one's.
        {"naming a live process of this machine", lockFileNaming(1, QHostInfo::localHostName())},
        {"naming a live app on another folder",
         lockFileNaming(onAnotherFolder.processId(), QHostInfo::localHostName())},
        {"naming nobody", ""},
        {"of this version, naming this machine", "Zelmora, process 1 on " + QHostInfo::localHostName().toUtf8() + "\n"},
    };
    for (const auto& [what, lockFile] : cases) {
        for (const Start& how : {Start{}, Start{.fullFromWrite = 1}}) {
            SCOPED_TRACE(testing::Message() << what << (how.fullFromWrite > 0 ? ", on a full disk" : ""));
            writeLockFile(lockFile);
            expectRuns(how);
        }
    }
    EXPECT_EQ(onAnotherFolder.state(), QProcess::Running);
    quit(onAnotherFolder);
}

TEST_F(SecondStart, RunsWhenTheFirstWasKilledWithOrWithoutRoomOnTheDisk)
{
    const struct {
        const char* what;
        Start first;
        Start again;
    } cases[]{
        {"with room", {}, {}},
        {"with room, then a full disk", {}, {.fullFromWrite = 1}},
        {"on a full disk, and on it still", {.fullFromWrite = 1}, {.fullFromWrite = 1}},
        {"on a full disk, then with room", {.fullFromWrite = 1}, {}},
    };
    for (const auto& [what, first, again] : cases) {
        SCOPED_TRACE(what);
        QProcess killed;
        startFirst(killed, first);
        killed.kill();
        ASSERT_TRUE(killed.waitForFinished(10'000));
        expectRuns(again);
    }
}

TEST_F(SecondStart, RunsWhenTheFirstWasKilledAndItsParentHasNotYetWaitedForIt)
{
    // The shell becomes a process that never waits, so that the killed app stays a zombie.
    QProcess parent;
    parent.start("/bin/sh",
                 {"-c", R"(exec 3<&0; "$0" --size 135x240 <&3 & echo "app $!" >&2; exec sleep 600)", program("drive")});
    parent.write("screen\n");
    waitForTheScreen(parent);
    const qint64 app = QRegularExpression("^app (\\d+)$", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(parent.readAllStandardError()))
                           .captured(1)
                           .toLongLong();
    ASSERT_GT(app, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(app), SIGKILL), 0);
    QFile state(QString("/proc/%1/stat").arg(app));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            state.open(QIODevice::ReadOnly);
            const bool isZombie = state.readAll().contains(") Z ");
            state.close();
            return isZombie;
        },
        10'000));

    expectRuns();
    parent.kill();
    parent.waitForFinished();
}

} // namespace
} // namespace zelmora
