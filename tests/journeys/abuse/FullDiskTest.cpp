#include "platform/storage/SaveFile.h"
#include "support/AppTest.h"
#include "support/DriveProcess.h"
#include "support/StoredData.h"
#include "training/database/TrainingDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>

#include <sys/mount.h>
#include <unistd.h>

#include <iostream>

namespace zelmora {
namespace {

/// A start that trains two sets of the routine, stops with the save box ticked and quits.
const QByteArray kWorkoutScript = QByteArray(kTwoSetsScript) + kSaveScript;

/// Once the disk has room again: takes the offer, if there is one, and saves what it restored.
constexpr auto kRecoveryScript = "wait 2\ntap okButton\nwait 200\ntap stopButton\ntap okButton\nwait 1\nquit\n";

/// The write points are shared out among tests that run side by side: the disk fills up at each of them in turn.
constexpr int kShares = 4;

/// Fills the disk under the real program at every point where it writes, with the kill switch.
class FullDisk : public AppTest {
protected:
    /// What the files of the data folder are: their names with their contents' digest and size.
    using Files = std::map<QString, std::pair<QByteArray, qint64>>;

    /// A new data folder, a copy of the routine's, made the current settings'.
    void useCopyOfRoutineFolder()
    {
        const QString folder = dataFile(QString::number(++m_folders));
        QDir().mkpath(folder);
        for (const QString& file : QDir(m_routineFolder).entryList(QDir::Files))
            QFile::copy(m_routineFolder + '/' + file, folder + '/' + file);
        use(folder);
    }

    void SetUp() override
    {
        m_routineFolder = dataFile("routine");
        QDir().mkpath(m_routineFolder);
        use(m_routineFolder);
        run(kRoutineScript);
        ASSERT_FALSE(m_drive.crashed());
    }

    void run(const QByteArray& script, int fullFromWrite = 0)
    {
        m_drive.start(script, {{"ZELMORA_FAIL_AT_WRITE", fullFromWrite}});
        m_drive.finish();
    }

    static Files files()
    {
        Files files;
        const QDir folder(Settings::current().dataDir);
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            file.open(QIODevice::ReadOnly);
            const QByteArray contents = file.readAll();
            files[name] = {QCryptographicHash::hash(contents, QCryptographicHash::Md5), contents.size()};
        }
        return files;
    }

    /// The logged sets that some file holds: the database, the kept workouts or the saved state of the workout.
    static qsizetype setsOnDisk()
    {
        const Settings& settings = Settings::current();
        const QJsonValue kept = SaveFile(settings.dataFile("PendingWorkouts.json")).load("workouts");
        const QJsonValue running = SaveFile(settings.dataFile("SaveFile.json")).load("workoutPlanActionSetResultList");
        return std::max({storedSets(), kept[0]["sets"].toArray().size(), running.toArray().size()});
    }

    static qsizetype storedSets()
    {
        qsizetype sets = 0;
        TrainingDatabase::read(
            [&](SqlDatabase& database) { sets = database.value("SELECT COUNT(*) FROM ExercisePerSetResult").toInt(); });
        return sets;
    }

    static QString storedWorkouts()
    {
        QString workouts;
        TrainingDatabase::read([&](SqlDatabase& database) {
            workouts = database
                           .value("SELECT COUNT(*) || ' ' || COUNT(DISTINCT routineResultID) || ' ' || "
                                  "COUNT(DISTINCT setNumber) FROM ExercisePerSetResult")
                           .toString();
        });
        return workouts;
    }

    DriveProcess m_drive;

private:
    static void use(const QString& folder)
    {
        qputenv("ZELMORA_DATA_DIR", folder.toUtf8());
        Settings::reload();
    }

    QString m_routineFolder;
    int m_folders = 0;
};

/// Each goes through its share of the write points.
class FullDiskAtEveryWrite : public FullDisk, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, FullDiskAtEveryWrite, testing::Range(0, kShares));

TEST_F(FullDisk, AStartChangesNoFile)
{
    useCopyOfRoutineFolder();
    const Files before = files();
    run("wait 3\nquit\n", 1);
    EXPECT_FALSE(m_drive.crashed());
    EXPECT_GT(m_drive.writes(), 0);
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(m_drive.standardError().contains("Cannot write"));
}

TEST_F(FullDisk, TheFirstSetThatCannotBeKeptSaysSoOnceInEachLanguage)
{
    const std::map<Language, QString> toasts{
        {Language::English, "The storage is full. Your sets cannot be kept until there is room."},
        {Language::Chinese, "存储空间已满，腾出空间前本次训练的组无法保存"}};
    for (const auto& [language, toast] : toasts) {
        setLanguage(language);
        useCopyOfRoutineFolder();
        // Full from the first write: the start and the workout's first save fail without a word, the first set says
        // so, and neither the saves of the time trained nor the next set say it again.
        run("tap MyProgram1\ntap startButton\nscreen\ntap doneButton\nscreen\nwait 16\nscreen\ntap skipButton\n"
            "tap doneButton\nscreen\nquit\n",
            1);
        EXPECT_FALSE(m_drive.crashed());
        const QStringList& answers = m_drive.answers();
        ASSERT_EQ(answers.size(), 11);
        EXPECT_FALSE(answers[2].contains(toast));
        EXPECT_TRUE(answers[4].contains(toast)) << answers[4].toStdString();
        EXPECT_FALSE(answers[6].contains(toast)) << "not for the time trained";
        EXPECT_FALSE(answers[9].contains(toast)) << "once a workout";
    }
}

TEST_F(FullDisk, LeavesADamagedDatabaseAsItIsAndSetsItAsideAndTellsOnceThereIsRoom)
{
    useCopyOfRoutineFolder();
    const QString database = Settings::current().dataFile("Quarbit.db");
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(file.size(), 'x'));
    }
    const Files before = files();
    const auto says = [&](const QString& english, const QString& chinese) {
        const QString answers = m_drive.answers().join('\n');
        return answers.contains(english) || answers.contains(chinese);
    };

    run("screen\nquit\n", 1);
    EXPECT_FALSE(m_drive.crashed());
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(says("Your training records are damaged", "训练记录已损坏，而"));
    EXPECT_TRUE(says("Nothing has been moved or changed", "记录没有被移动或改动"));

    // Told until the user has seen it.
    for (int start = 0; start < 2; ++start) {
        run("screen\nquit\n");
        EXPECT_TRUE(says("kept in the data folder as\\n“Quarbit.db.damaged”", "文件名为\\n“Quarbit.db.damaged”"));
    }
    EXPECT_EQ(files().at("Quarbit.db.damaged"), before.at("Quarbit.db"));
    run("tap okButton\nquit\n");
    run("screen\nquit\n");
    EXPECT_FALSE(says("Quarbit.db.damaged", "Quarbit.db.damaged")) << "told once seen";
}

/// A small tmpfs as the data folder, filled up by another file while the app runs, as a phone's storage fills.
class RealFullDisk : public FullDisk {
protected:
    void TearDown() override
    {
        if (!m_mounted.isEmpty())
            umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
    }

    /// Mounts a new tmpfs with a copy of the routine's folder, and makes it the data folder.
    bool useTmpfsCopyOfRoutineFolder()
    {
        const QString routine = Settings::current().dataDir;
        m_mounted = dataFile("tmpfs");
        QDir().mkpath(m_mounted);
        if (mount("tmpfs", QFile::encodeName(m_mounted).constData(), "tmpfs", 0, "size=4m,mode=0700") != 0)
            return false;
        for (const QString& file : QDir(routine).entryList(QDir::Files))
            QFile::copy(routine + '/' + file, m_mounted + '/' + file);
        qputenv("ZELMORA_DATA_DIR", m_mounted.toUtf8());
        Settings::reload();
        return true;
    }

    /// Takes what room is left, to the last byte.
    void fill() const
    {
        QFile filler(m_mounted + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        for (const qint64 chunk : {1 << 16, 1 << 12, 1})
            while (filler.write(QByteArray(chunk, 'f')) == chunk && filler.flush()) {
            }
    }

    void free() const { QFile::remove(m_mounted + "/filler"); }

    QString m_mounted;
};

TEST_F(RealFullDisk, AWorkoutThatCanBeNeitherStoredNorKeptStaysInMemoryAndIsStoredOnceThereIsRoom)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const struct {
        Language language;
        QString held;
        QString stored;
        /// How the app comes to try again once there is room: by itself, or on a return to the foreground.
        QByteArray again;
    } runs[] = {
        {Language::English, "The storage is full. The workout stays in the app and will be saved once there is room.",
         "The kept workout has now been saved.", "wait 1\nscreen\nwait 1\nscreen\nwait 1\nscreen\nwait 1\nscreen\n"},
        {Language::Chinese, "存储空间已满，本次训练暂存在App中，腾出空间后会自动保存", "之前保留的训练已存入记录",
         "focus 0\nfocus 1\nscreen\n"},
    };
    for (const auto& each : runs) {
        setLanguage(each.language);
        ASSERT_TRUE(useTmpfsCopyOfRoutineFolder()) << std::strerror(errno);
        m_drive.begin(kTwoSetsScript);
        m_drive.waitForAnswers(8);
        fill();
        m_drive.send("tap okButton\nscreen\nwait 10\nscreen\n");
        m_drive.waitForAnswers(12);
        EXPECT_TRUE(m_drive.answers().value(9).contains(each.held)) << m_drive.answers().value(9).toStdString();
        EXPECT_EQ(storedSets(), 0);
        EXPECT_FALSE(m_drive.answers().value(11).contains(each.stored)) << "not while the disk is full";

        free();
        m_drive.send(each.again + "quit\n");
        m_drive.waitForAnswers(12 + each.again.count('\n'));
        EXPECT_TRUE(m_drive.answers().mid(12).join('\n').contains(each.stored));
        EXPECT_EQ(storedWorkouts(), "2 1 2") << "stored while the app runs";
        m_drive.finish();
        EXPECT_FALSE(m_drive.crashed());

        // Nothing is offered again, nor stored twice.
        run("wait 3\nscreen\nquit\n");
        EXPECT_FALSE(m_drive.answers().join('\n').contains("cancelButton"));
        EXPECT_EQ(storedWorkouts(), "2 1 2");
        umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
        m_mounted.clear();
        qputenv("ZELMORA_DATA_DIR", dataFile("routine").toUtf8());
        Settings::reload();
    }
}

TEST_P(FullDiskAtEveryWrite, ReplacesNoFileWithLessAndStoresTheWorkoutOnceThereIsRoom)
{
    useCopyOfRoutineFolder();
    run(kWorkoutScript);
    const int writes = m_drive.writes();
    ASSERT_GT(writes, kShares);
    ASSERT_EQ(storedWorkouts(), "2 1 2");

    int stored = 0;
    int kept = 0;
    int fullBeforeTheLastSet = 0;
    for (int full = 1 + GetParam(); full <= writes; full += kShares) {
        SCOPED_TRACE(testing::Message() << "the disk full from write " << full << " of " << writes);
        useCopyOfRoutineFolder();
        const Files before = files();
        run(kWorkoutScript, full);
        EXPECT_FALSE(m_drive.crashed());
        EXPECT_THAT(m_drive.failuresLogged(), testing::IsEmpty());
        const Files after = files();
        for (const auto& [name, file] : before) {
            ASSERT_TRUE(after.contains(name)) << name.toStdString();
            EXPECT_GE(after.at(name).second, file.second) << name.toStdString() << " was replaced by less";
        }
        EXPECT_THAT(damageInStoredData(), testing::IsEmpty());

        const qsizetype onDisk = setsOnDisk();
        if (onDisk < 2)
            ++fullBeforeTheLastSet;
        else if (storedSets() == 2)
            ++stored;
        else
            ++kept;

        run(kRecoveryScript);
        EXPECT_EQ(storedWorkouts(), onDisk > 0 ? QString("%1 1 %1").arg(onDisk) : QString("0 0 0"))
            << "every set that reached the disk, once";
        run("wait 2\nquit\n");
        EXPECT_EQ(storedSets(), onDisk) << "not stored twice";
    }
    std::cout << "share " << GetParam() << " of the " << writes << " write points: stored at once " << stored
              << ", kept and stored once there was room " << kept << ", full before the last set was kept "
              << fullBeforeTheLastSet << "\n";
}

} // namespace
} // namespace zelmora
