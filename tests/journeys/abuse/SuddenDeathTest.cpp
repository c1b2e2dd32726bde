#include "support/AppTest.h"
#include "support/DriveProcess.h"
#include "support/StoredData.h"
#include "training/database/TrainingDatabase.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <iostream>
#include <numeric>
#include <random>
#include <thread>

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

/// After the crash: takes the offer, if there is one, and saves what it restored.
constexpr auto kResumeScript = "wait 2\nscreen\ntap okButton\nwait 200\ntap stopButton\ntap okButton\nwait 1\nquit\n";

/// Kills the real program in the middle of its writes. ZELMORA_KILLS, ZELMORA_FOREGROUND_KILLS and ZELMORA_KILL_SEED
/// make a longer or another run.
class SuddenDeath : public AppTest {
protected:
    /// The rows of the routine's three tables, and of the workout's two.
    using Rows = std::pair<QString, QString>;

    /// On a new data folder, which becomes that of the current settings. Write 0 is never reached.
    DriveProcess& runUntilWrite(int write)
    {
        useNewFolder();
        return run(kScript, write);
    }

    /// Starts the program again on the folder that the last run left, as the user does after the crash, and quits.
    DriveProcess& restart() { return run("wait 3\nscreen\nquit\n", 0); }

    DriveProcess& run(const QByteArray& script, int killAtWrite)
    {
        m_drive.start(script, {{"ZELMORA_KILL_AT_WRITE", killAtWrite}});
        m_drive.finish();
        return m_drive;
    }

    /// Empty, or a copy of the files of another.
    QString useNewFolder(const QString& copied = {})
    {
        const QString folder = dataFile(QString::number(++m_runs));
        useDataFolder(folder, copied);
        return folder;
    }

    static Rows storedRows()
    {
        const auto count = [](const QStringList& tables) {
            // A start ended before it made the file leaves none, and the next makes it empty.
            if (!QFile::exists(TrainingDatabase::path()))
                return QStringList(tables.size(), "0").join(' ');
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

    static bool offersToResume(const QStringList& answers)
    {
        return std::ranges::any_of(answers, [](const QString& answer) {
            return answer.contains("unfinished training") || answer.contains("未完成的训练");
        });
    }

    DriveProcess m_drive;
    int m_runs = 0;
};

TEST_F(SuddenDeath, LeavesAllOfEachWriteOrNoneOfIt)
{
    const DriveProcess& survivor = runUntilWrite(0);
    ASSERT_FALSE(survivor.answers().join('\n').contains("error"));
    const int writes = survivor.writes();
    const Rows whole = storedRows();
    ASSERT_GT(writes, 0);
    ASSERT_EQ(whole.second, "1 3");

    std::mt19937 random(numberFromEnvironment("ZELMORA_KILL_SEED", 1));
    for (int kill = numberFromEnvironment("ZELMORA_KILLS", 8); kill > 0; --kill) {
        const int write = 1 + int(random() % writes);
        SCOPED_TRACE(testing::Message() << "killed at write " << write << " of " << writes);
        EXPECT_TRUE(runUntilWrite(write).crashed());

        EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
        const Rows rows = storedRows();
        EXPECT_THAT(rows.first, AnyOf(QString("0 0 0"), whole.first));
        EXPECT_THAT(rows.second, AnyOf(QString("0 0"), whole.second));

        // What the crash left must also be fit for the app: it starts on it, sets nothing aside and loses nothing.
        const DriveProcess& again = restart();
        EXPECT_FALSE(again.crashed());
        EXPECT_FALSE(again.answers().join('\n').contains("error"));
        EXPECT_THAT(again.failuresLogged(), testing::IsEmpty());
        EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
        EXPECT_EQ(storedRows(), rows);
    }
}

TEST_F(SuddenDeath, AWorkoutKilledInTheForegroundComesBackWithEverySetLoggedAndIsStoredOnce)
{
    const QString routineFolder = useNewFolder();
    ASSERT_FALSE(run(kRoutineScript, 0).crashed());

    std::mt19937 random(numberFromEnvironment("ZELMORA_KILL_SEED", 1));
    const int kills = numberFromEnvironment("ZELMORA_FOREGROUND_KILLS", 6);
    int withEverySet = 0;
    int withTheSetInProgressToo = 0;
    int lost = 0;
    std::vector<int> setsBeforeKills;
    for (int kill = 0; kill < kills; ++kill) {
        useNewFolder(routineFolder);

        // Set after set, fewer than the day has, with the clock moving on now and then; killed at any moment of it.
        QStringList commands{"tap MyProgram1", "tap startButton"};
        for (int set = 0; set < 30; ++set) {
            commands << "tap doneButton"
                     << "tap skipButton";
            if (random() % 3 == 0)
                commands << "wait 20";
        }
        m_drive.start((commands.join('\n') + "\nquit\n").toUtf8());
        m_drive.waitForAnswers(2 + random() % (commands.size() - 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        m_drive.kill();
        ASSERT_TRUE(m_drive.crashed());
        int logged = 0;
        for (qsizetype answer = 0; answer < m_drive.answers().size(); ++answer)
            logged += commands[answer] == "tap doneButton" && m_drive.answers()[answer].contains("\"ok\":true");
        SCOPED_TRACE(testing::Message() << "killed after " << logged << " sets, kill " << kill);
        setsBeforeKills.push_back(logged);

        run(kResumeScript, 0);
        if (logged > 0) {
            EXPECT_TRUE(offersToResume(m_drive.answers()));
        }
        const int stored = storedRows().second.split(' ').at(1).toInt();
        EXPECT_THAT(stored, AnyOf(logged, logged + 1)) << "only the set in progress may be lost, or kept";
        EXPECT_EQ(storedRows().second, stored > 0 ? QString("1 %1").arg(stored) : QString("0 0"));
        withEverySet += stored == logged;
        withTheSetInProgressToo += stored == logged + 1;
        lost += stored < logged;

        run("wait 2\nscreen\nquit\n", 0);
        EXPECT_FALSE(offersToResume(m_drive.answers()));
        EXPECT_EQ(storedRows().second, stored > 0 ? QString("1 %1").arg(stored) : QString("0 0")) << "stored once";
        EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
    }
    const auto [fewest, most] = std::ranges::minmax(setsBeforeKills);
    std::cout << kills << " kills in the foreground, after " << fewest << " to " << most << " sets logged ("
              << std::accumulate(setsBeforeKills.begin(), setsBeforeKills.end(), 0) << " in all): " << withEverySet
              << " resumed with every set logged, " << withTheSetInProgressToo << " with the set in progress too, "
              << lost << " lost a logged set\n";
}

TEST_F(SuddenDeath, AWorkoutKilledLongAfterItsLastSetComesBackWithNearlyAllTheTimeTrained)
{
    useNewFolder();
    ASSERT_FALSE(run(kRoutineScript, 0).crashed());
    m_drive.start("tap MyProgram1\ntap startButton\ntap doneButton\ntap skipButton\nwait 220\nwait 60\nquit\n");
    m_drive.waitForAnswers(5);
    m_drive.kill();
    ASSERT_TRUE(m_drive.crashed());

    run("wait 2\ntap okButton\nscreen\nquit\n", 0);
    ASSERT_GE(m_drive.answers().size(), 3);
    const QJsonArray controls = QJsonDocument::fromJson(m_drive.answers()[2].toUtf8())["controls"].toArray();
    const auto clock = std::ranges::find_if(
        controls, [](const QJsonValue& control) { return control["name"] == "totalTimeTextTimer"; });
    ASSERT_NE(clock, controls.end());
    const QStringList minutesAndSeconds = clock->toObject()["text"].toString().split(':');
    ASSERT_EQ(minutesAndSeconds.size(), 2);
    const int seconds = minutesAndSeconds[0].toInt() * 60 + minutesAndSeconds[1].toInt();
    EXPECT_GE(seconds, 205) << "at most 15 s behind the 220 trained";
}

} // namespace
} // namespace zelmora
