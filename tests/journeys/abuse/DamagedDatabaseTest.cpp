#include "platform/storage/SqlDatabase.h"
#include "support/SampleHistory.h"
#include "support/WorkoutJourney.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace zelmora {
namespace {

using testing::IsEmpty;

/// A history of 40 workouts, spoilt in one way each.
struct Damage {
    const char* name;
    std::function<void(QByteArray& file)> spoil;
};

constexpr int kPageSize = 4096;

const Damage kDamages[] = {
    {"random bytes",
     [](QByteArray& file) { QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(file.data()), file.size() / 4); }},
    {"cut in half", [](QByteArray& file) { file.truncate(file.size() / 2); }},
    {"two pages overwritten",
     [](QByteArray& file) {
         file.replace(file.size() / 2 / kPageSize * kPageSize, 2 * kPageSize, QByteArray(2 * kPageSize, '\xff'));
     }},
};

class DamagedDatabase : public BilingualWorkoutJourney {
protected:
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void storeHistory()
    {
        QFile::remove(TrainingDatabase::path());
        ASSERT_TRUE(SampleHistory{}.store());
    }

    static bool isPrivate(const QString& path)
    {
        constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        return QFile::exists(path) && !(QFile::permissions(path) & kOthers);
    }

    bool isOffered()
    {
        return seesText(localized("您有未完成的训练，是否继续训练？",
                                  "You have an unfinished training, would you like to continue the training?"));
    }
};
IN_BOTH_LANGUAGES(DamagedDatabase);

TEST_P(DamagedDatabase, AFileThatCannotBeReadIsKeptAsideOnceAndForAllAndANewOneIsBegun)
{
    Settings::reload();
    std::vector<QByteArray> spoilt;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        storeHistory();
        QByteArray file = contentsOf(TrainingDatabase::path());
        damage.spoil(file);
        QFile stored(TrainingDatabase::path());
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate) && stored.write(file) == file.size());
        stored.close();
        spoilt.push_back(file);

        start();
        const QString copy =
            spoilt.size() == 1 ? "Quarbit.db.damaged" : "Quarbit.db.damaged." + QString::number(spoilt.size());
        EXPECT_EQ(
            textOf("contentText"),
            localized(
                "训练记录已损坏，无法读取，已为您新建一份空白记录。\n原有记录保留在数据文件夹中，文件名为\n“%1”。",
                "Your training records were damaged and could not be read, so new, empty ones were "
                "begun.\nThe old records are kept in the data folder as\n“%1”.")
                .arg(copy));
        EXPECT_FALSE(sees("cancelButton"));
        app().tap("okButton");
        EXPECT_FALSE(sees("contentText"));

        EXPECT_THAT(WorkoutRoutineResult::workoutRoutineResults, IsEmpty());
        EXPECT_THAT(rows("PRAGMA integrity_check"), testing::ElementsAre("ok"));
        EXPECT_TRUE(isPrivate(TrainingDatabase::path()));
        EXPECT_TRUE(isPrivate(dataFile(copy)));
    }

    for (size_t copy = 0; copy < spoilt.size(); ++copy) {
        const QString name = "Quarbit.db.damaged" + (copy == 0 ? QString() : "." + QString::number(copy + 1));
        EXPECT_EQ(contentsOf(dataFile(name)), spoilt[copy]) << name.toStdString();
    }
    restart();
    EXPECT_FALSE(sees("contentText")) << "the user is told once";
}

TEST_P(DamagedDatabase, ATableThatLacksAColumnGetsItBackAndTheHistoryShows)
{
    Settings::reload();
    storeHistory();
    rows("ALTER TABLE WorkoutRoutineResult DROP COLUMN routineBodyPartIndex");
    start();
    EXPECT_FALSE(sees("contentText"));
    EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), 40);
    EXPECT_THAT(rows("SELECT COUNT(*) FROM WorkoutRoutineResult WHERE routineBodyPartIndex IS NULL"),
                testing::ElementsAre("40"));
    EXPECT_THAT(QDir(dataFile("")).entryList({"*.damaged*"}), IsEmpty());
}

TEST_P(DamagedDatabase, ADatabaseThatAnotherProgramHoldsIsReportedLeftAsItIsAndReadOnceLetGo)
{
    start();
    storeRoutine({{kBenchPress, 3}});
    startRoutine();
    doSet();
    app().setFocus(false);

    const QString inUse =
        localized("训练记录正被另一个程序占用，暂时无法读取，记录本身没有任何改动。请关闭该程序后点按“重试”。",
                  "Your training records are in use by another program and cannot be read now. Nothing "
                  "in them has changed. Close that program, then tap Try Again.");
    const QByteArray before = contentsOf(TrainingDatabase::path());
    {
        SqlDatabase otherProgram(TrainingDatabase::path());
        otherProgram.run("BEGIN EXCLUSIVE");
        start();
        EXPECT_EQ(textOf("contentText"), inUse);
        EXPECT_THAT(WorkoutRoutineModel::workoutRoutineModels, IsEmpty());
        app().tap("okButton");
        EXPECT_EQ(textOf("contentText"), inUse) << "it is still held";
    }
    EXPECT_EQ(contentsOf(TrainingDatabase::path()), before);
    EXPECT_THAT(QDir(dataFile("")).entryList({"*.damaged*"}), IsEmpty());

    app().tap("okButton");
    EXPECT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共3组", "2nd set of 3 sets total"));
}

TEST_P(DamagedDatabase, AfterLaterThePagesSayTheRecordsCannotBeReadAndFillBySoonAfterTheyAreLetGo)
{
    Settings::reload();
    storeHistory();
    start();
    storeRoutine({{kBenchPress, 3}});
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a few seconds later", [&] { app().wait(3); }},
        {"on a return to the foreground",
         [&] {
             app().setFocus(false);
             app().setFocus(true);
         }},
    };
    for (const auto& [way, notice] : ways) {
        SCOPED_TRACE(way);
        {
            SqlDatabase otherProgram(TrainingDatabase::path());
            otherProgram.run("BEGIN EXCLUSIVE");
            start();
            app().tap("cancelButton");
            EXPECT_EQ(textOf("noProgramText"), localized("训练记录暂时无法读取", "Records Cannot Be Read Now."));
            app().tap("createProgramButton");
            EXPECT_EQ(textOf("toastText"), localized("训练记录暂时无法读取，请稍后再试",
                                                     "Your records cannot be read now. Try again soon."));
            app().tap("accountButton");
            app().tap("routineHistoryButton");
            EXPECT_EQ(textOf("noHistoryText"), localized("训练记录暂时无法读取", "Records cannot be read now"));
            app().wait(10);
            EXPECT_TRUE(sees("noHistoryText")) << "still held";
            EXPECT_FALSE(sees("contentText")) << "a try by itself asks nothing";
        }
        notice();
        EXPECT_FALSE(sees("noHistoryText"));
        EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), 40);
        EXPECT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    }
}

} // namespace
} // namespace zelmora
