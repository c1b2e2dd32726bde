#include "app/ButtonManager.h"
#include "app/dialogs/ModalWindows.h"
#include "app/dialogs/Toast.h"
#include "app/home/MainPanel.h"
#include "platform/Settings.h"
#include "platform/storage/SqlDatabase.h"
#include "support/WorkoutJourney.h"
#include "training/database/RecordKeeper.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <semaphore>

namespace zelmora {
namespace {

using Step = RecordKeeper::Step;

/// What the file is when the look begins.
enum class Records { Sound, Absent, Empty, Damaged };

struct Case {
    Step step;
    Records records;
};

void PrintTo(const Case& c, std::ostream* out)
{
    static const char* const steps[] = {"before the look", "before the mend", "before the read", "before the adopt"};
    static const char* const records[] = {"sound", "absent", "empty", "damaged"};
    *out << steps[int(c.step)] << ", " << records[int(c.records)];
}

/// A workout finished on the main thread while the records' worker is held at each step of a look, on records that
/// are sound, absent, empty or damaged: nothing it logged may be lost or stored twice, what is in memory must be what
/// the file holds, and the user is told what became of it.
class Interleavings : public WorkoutJourney, public testing::WithParamInterface<Case> {
protected:
    ~Interleavings() override
    {
        if (RecordKeeper* keeper = RecordKeeper::current())
            keeper->setPause({});
    }

    /// Holds the worker at the step of the next look until let go.
    void holdTheWorkerAt(Step step)
    {
        RecordKeeper::current()->setPause([this, step, once = std::make_shared<std::once_flag>()](Step now) {
            if (now != step)
                return;
            bool isFirst = false;
            std::call_once(*once, [&] { isFirst = true; });
            if (!isFirst)
                return;
            m_reached.release();
            m_letGo.acquire();
        });
    }

    /// A look that the app itself would make after a store that failed or on a return to the foreground.
    static void lookAtTheRecords()
    {
        RecordKeeper::current()->noteFailedStore();
        App::mainPanel->readTrainingRecordsUntilSound();
        App::mainPanel->readUnreadableTrainingRecords();
    }

    static void spoil(Records records)
    {
        const QString path = TrainingDatabase::path();
        switch (records) {
        case Records::Sound:
            return;
        case Records::Absent:
            QFile::remove(path);
            return;
        case Records::Empty:
            QFile(path).resize(0);
            return;
        case Records::Damaged: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.write(QByteArray(file.size(), 'x'));
            return;
        }
        }
    }

    /// Each stored workout as its sets' numbers, from what the file holds and from what the app holds in memory.
    static std::pair<QStringList, QStringList> storedAndInMemory()
    {
        QStringList inMemory;
        for (const WorkoutRoutineResult& workout : WorkoutRoutineResult::workoutRoutineResults) {
            QStringList sets;
            for (const auto& set :
                 WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByRoutineResultID(workout.ID))
                sets.prepend(QString::number(set.setNumber));
            inMemory += sets.join(' ');
        }
        return {rows("SELECT group_concat(s.setNumber, ' ') FROM WorkoutRoutineResult w JOIN ExercisePerSetResult s "
                     "ON s.routineResultID = w.ID GROUP BY w.ID ORDER BY w.ID DESC"),
                inMemory};
    }

    static QString toastShown() { return App::gameObjectManager->toast->toastText->text(); }

    std::binary_semaphore m_reached{0};
    std::binary_semaphore m_letGo{0};
};

TEST_P(Interleavings, AWorkoutFinishedWhileTheWorkerIsHeldIsKeptThenStoredOnceAndMemoryIsTheFile)
{
    const auto [step, records] = GetParam();
    start();
    startWorkout({{kBenchPress, 3}});
    stayAway(200);
    doSet();
    doSet();
    app().tap("stopButton");
    ASSERT_TRUE(sees("okButton"));

    spoil(records);
    holdTheWorkerAt(step);
    lookAtTheRecords();
    m_reached.acquire();
    // Done, with the box to save the workout ticked, while the worker waits.
    App::gameObjectManager->modalWindows->okButton->click();
    EXPECT_EQ(toastShown(), localized("训练暂未存入记录，已为你保留，稍后会自动保存",
                                      "The workout could not be saved yet. It is kept and will be saved later."));
    m_letGo.release();
    app().settle();

    if (records == Records::Damaged) {
        EXPECT_TRUE(
            seesText(localized("训练记录已损坏，无法读取，已为您新建一份空白记录。\n原有记录保留在数据文件夹中，"
                               "文件名为\n“Quarbit.db.damaged”。",
                               "Your training records were damaged and could not be read, so new, empty ones "
                               "were begun.\nThe old records are kept in the data folder as\n“Quarbit.db."
                               "damaged”.")));
        app().tap("okButton");
    }
    EXPECT_EQ(toastShown(), localized("之前保留的训练已存入记录", "The kept workout has now been saved."));
    const auto [stored, inMemory] = storedAndInMemory();
    EXPECT_THAT(stored, testing::ElementsAre("1 2"));
    EXPECT_EQ(inMemory, stored);
    EXPECT_THAT(KeptWorkouts().load(), testing::IsEmpty());

    // And so the next start finds it, once, with nothing to offer.
    restart();
    EXPECT_FALSE(sees("contentText")) << textOf("contentText").toStdString();
    EXPECT_EQ(storedAndInMemory().second, stored);
}

/// An insert succeeds in a file whose damage lies elsewhere, which the next look would set aside with the workout in
/// it.
class DamageDuringAWorkout : public WorkoutJourney {};

TEST_F(DamageDuringAWorkout, IsToldAndTheWorkoutIsKeptAndStoredInTheNewRecords)
{
    start();
    storeRoutine({{kBenchPress, 3}});
    startRoutine();
    stayAway(200);
    doSet();
    doSet();
    app().tap("stopButton");
    {
        const int page = rows("SELECT rootpage FROM sqlite_master WHERE name = 'RoutineExercise'").value(0).toInt();
        const int pageSize = rows("PRAGMA page_size").value(0).toInt();
        QFile file(TrainingDatabase::path());
        ASSERT_TRUE(page > 1 && file.open(QIODevice::ReadWrite) && file.seek(qint64(page - 1) * pageSize));
        file.write(QByteArray(pageSize, '\xff'));
    }
    app().tap("okButton");
    EXPECT_EQ(textOf("contentText"),
              localized("训练记录已损坏，无法读取，已为您新建一份空白记录。\n原有记录保留在数据文件夹中，文件名为\n"
                        "“Quarbit.db.damaged”。",
                        "Your training records were damaged and could not be read, so new, empty ones were begun.\nThe "
                        "old records are kept in the data folder as\n“Quarbit.db.damaged”."));
    app().tap("okButton");
    EXPECT_EQ(toast(), localized("之前保留的训练已存入记录", "The kept workout has now been saved."));
    // The records that counted it are gone, and the new ones hold it once.
    EXPECT_EQ(textOf("congratulationsTitle"),
              localized("恭喜你完成了此训练计划", "Well done, you have done this program"));
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                testing::ElementsAre("1 1", "1 2"));
    restart();
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                testing::ElementsAre("1 1", "1 2"));
    EXPECT_THAT(KeptWorkouts().load(), testing::IsEmpty());
}

/// Years of sets, which take the worker a while to read, and SIGTERM once it has begun: the process lets go of its lock
/// only as it ends, so its end must come after the read's.
TEST(QuitDuringTheRead, TheProgramEndsOnlyOnceTheRecordsWorkerHasEnded)
{
    QTemporaryDir folder;
    qputenv("ZELMORA_DATA_DIR", folder.path().toUtf8());
    Settings::reload();
    ASSERT_TRUE(TrainingDatabase::inspectAndMend().isReadable());
    SqlDatabase(TrainingDatabase::path())
        .run("INSERT INTO ExercisePerSetResult (routineResultID, exerciseID, bodyPartKey, setNumber, reps, weight, "
             "weightUnit, createTimestamp) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
             "400000) SELECT 1, 2662840, 'Body_Parts_Chest', 1 + i % 3, 10, 40, 'kg', 1600000000 + i * 120 FROM n");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "zelmora.info=true");
    program.setProcessEnvironment(environment);
    QByteArray log;
    program.start(QCoreApplication::applicationDirPath() + "/zelmora", {});
    const auto says = [&](const char* line) {
        log += program.readAllStandardError();
        return log.contains(line);
    };
    // The look has ended and the read of the sets has begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return says("were looked through"); }, 60'000)) << log.data();
    program.terminate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 60'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    says("");
    const qsizetype quit = log.indexOf("FitnessApplication quits");
    const qsizetype read = log.indexOf("400000 sets were read");
    ASSERT_GE(quit, 0) << log.data();
    EXPECT_GT(read, quit) << "the read ended after the quit began, and before the end";
}

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const Step step : {Step::BeforeLook, Step::BeforeMend, Step::BeforeRead, Step::BeforeAdopt}) {
        for (const Records records : {Records::Sound, Records::Absent, Records::Empty, Records::Damaged})
            cases.push_back({step, records});
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(, Interleavings, testing::ValuesIn(everyCase()));

} // namespace
} // namespace zelmora
