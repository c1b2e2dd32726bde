#include "support/AppTest.h"
#include "support/StoredData.h"
#include "training/database/TrainingDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace zelmora {
namespace {

using testing::AnyOf;

/// A first start that signs in, makes a routine, trains, visits the background, saves the workout and quits.
constexpr auto kScript = R"(tap createProgramButton
tap ageButton
tap yearListRow
tap createRoutineButton
tap startButton
tap doneButton
tap skipButton
tap doneButton
wait 200
focus 0
focus 1
tap doneButton
tap stopButton
tap okButton
wait 1
quit
)";

/// Kills the real program in the middle of its writes. ZELMORA_KILLS and ZELMORA_KILL_SEED make a longer or another
/// run.
class SuddenDeath : public AppTest {
protected:
    /// The rows of the routine's three tables, and of the workout's two.
    using Rows = std::pair<QString, QString>;

    /// On a new data folder, which becomes that of the current settings. Write 0 is never reached.
    QProcess& runUntilWrite(int write)
    {
        qputenv("ZELMORA_DATA_DIR", dataFile(QString::number(++m_runs)).toUtf8());
        return run(kScript, write);
    }

    /// Starts the program again on the folder that the last run left, as the user does after the crash, and quits.
    QProcess& restart() { return run("wait 3\nscreen\nquit\n", 0); }

    const QByteArray& standardError() const { return m_errors; }
    /// The lines of the last run's standard error that tell of a failure the app caught or of a fault in a screen.
    QStringList failuresLogged() const
    {
        QStringList failures = QString::fromUtf8(m_errors).split(u'\n');
        failures.removeIf([](const QString& line) { return !line.contains("Exception") && !line.contains(".qml:"); });
        return failures;
    }

    static Rows storedRows()
    {
        const auto count = [](const QStringList& tables) {
            QStringList counts;
            TrainingDatabase::read([&](SqlDatabase& database) {
                for (const QString& table : tables)
                    counts.append(database.value("SELECT COUNT(*) FROM " + table).toString());
            });
            return counts.join(' ');
        };
        return {count({"WorkoutRoutine", "RoutineBodyPart", "RoutineExercise"}),
                count({"WorkoutRoutineResult", "ExercisePerSetResult"})};
    }

private:
    QProcess& run(const QByteArray& script, int killAtWrite)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libkill-switch.so");
        environment.insert("ZELMORA_KILL_AT_WRITE", QString::number(killAtWrite));
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        // Their writes would count too.
        for (const char* cacheSwitch :
             {"MESA_SHADER_CACHE_DISABLE", "QML_DISABLE_DISK_CACHE", "QT_DISABLE_SHADER_DISK_CACHE"})
            environment.insert(cacheSwitch, "1");

        m_drive.setProcessEnvironment(environment);
        m_drive.start(QCoreApplication::applicationDirPath() + "/drive", {"--size", "135x240"});
        m_drive.write(script);
        m_drive.closeWriteChannel();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_drive.state() == QProcess::NotRunning; }, 300'000));
        m_errors = m_drive.readAllStandardError();
        Settings::reload();
        return m_drive;
    }

    QProcess m_drive;
    QByteArray m_errors;
    int m_runs = 0;
};

TEST_F(SuddenDeath, LeavesAllOfEachWriteOrNoneOfIt)
{
    QProcess& survivor = runUntilWrite(0);
    ASSERT_FALSE(survivor.readAllStandardOutput().contains("error"));
    const int writes = QRegularExpression("writes: (\\d+)").match(standardError()).captured(1).toInt();
    const Rows whole = storedRows();
    ASSERT_GT(writes, 0);
    ASSERT_EQ(whole.second, "1 3");

    std::mt19937 random(numberFromEnvironment("ZELMORA_KILL_SEED", 1));
    for (int kill = numberFromEnvironment("ZELMORA_KILLS", 8); kill > 0; --kill) {
        const int write = 1 + int(random() % writes);
        SCOPED_TRACE(testing::Message() << "killed at write " << write << " of " << writes);
        EXPECT_EQ(runUntilWrite(write).exitStatus(), QProcess::CrashExit);

        EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
        const Rows rows = storedRows();
        EXPECT_THAT(rows.first, AnyOf(QString("0 0 0"), whole.first));
        EXPECT_THAT(rows.second, AnyOf(QString("0 0"), whole.second));

        // What the crash left must also be fit for the app: it starts on it, sets nothing aside and loses nothing.
        QProcess& again = restart();
        EXPECT_EQ(again.exitStatus(), QProcess::NormalExit);
        EXPECT_FALSE(again.readAllStandardOutput().contains("error"));
        EXPECT_THAT(failuresLogged(), testing::IsEmpty());
        EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
        EXPECT_EQ(storedRows(), rows);
    }
}

} // namespace
} // namespace zelmora
