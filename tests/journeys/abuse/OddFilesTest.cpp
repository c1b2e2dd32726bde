#include "support/OddFiles.h"
#include "platform/storage/PrivateFile.h"
#include "platform/storage/SqlDatabase.h"
#include "support/AppTest.h"
#include "support/DriveProcess.h"
#include "support/StoredData.h"
#include "training/database/TrainingDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>
#include <iostream>
#include <random>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelmora {
namespace {

/// Every file that the app keeps in its data folder.
const QString kFiles[] = {"SaveFile.json",          "PendingWorkouts.json", "Preferences.json", "settings.ini",
                          "SaveFileEncryption.bin", "save-password",        "device.json",      "Quarbit.db",
                          "instance.lock"};

/// What a file of the data folder is made into. Whatever it leads to is made in a folder of the test's own beside the
/// data folder, never in the system's.
enum class Kind { Fifo, LinkToDevice, Device, Socket, Folder, Loop, DanglingLink, LinkToPlainFile };
constexpr Kind kKinds[] = {Kind::Fifo,   Kind::LinkToDevice, Kind::Device,       Kind::Socket,
                           Kind::Folder, Kind::Loop,         Kind::DanglingLink, Kind::LinkToPlainFile};

const char* nameOf(Kind kind)
{
    constexpr const char* kNames[] = {"a FIFO",
                                      "a link to a device",
                                      "a device",
                                      "a socket",
                                      "a folder",
                                      "a loop of links",
                                      "a link that leads nowhere",
                                      "a link to a plain file outside"};
    return kNames[int(kind)];
}

/// The first start tells within this, even under a sanitizer.
constexpr qint64 kLongestToWindowMilliseconds = 60'000;
constexpr int kLongestStartMilliseconds = 120'000;

/// Every name under the folder with what it is and, for a plain file, a hash of what it holds.
QStringList snapshotOf(const QString& folder, const QStringList& leftOut = {})
{
    QStringList entries;
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
        if (leftOut.contains(entry.fileName()))
            continue;
        struct stat named {};
        ::lstat(QFile::encodeName(entry.filePath()).constData(), &named);
        QString line = entry.fileName() + ' ' + QString::number(named.st_mode & S_IFMT, 8);
        if (S_ISLNK(named.st_mode)) {
            line += " -> " + entry.symLinkTarget();
        } else if (S_ISREG(named.st_mode)) {
            QFile file(entry.filePath());
            file.open(QIODevice::ReadOnly);
            line += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        } else if (S_ISDIR(named.st_mode)) {
            line += " [" + snapshotOf(entry.filePath()).join(", ") + ']';
        }
        entries += line;
    }
    return entries;
}

/// The workouts that the folder holds, stored, kept or to be resumed, by their identities, read without changing
/// anything.
QSet<QString> workoutsIn(const QString& folder)
{
    QSet<QString> workouts;
    const QString records = folder + "/Quarbit.db";
    if (!oddKindOf(records) && QFile::exists(records)) {
        try {
            SqlDatabase database(records, SqlDatabase::IfAbsent::Fail);
            database.forEachRow("SELECT identity FROM WorkoutRoutineResult", {},
                                [&](const QSqlQuery& row) { workouts.insert(row.value(0).toString()); });
        } catch (const Failure&) {
        }
    }
    const auto json = [&](const char* name) {
        const FileRead read = readPlainFile(folder + '/' + name, 50 << 20);
        return QJsonDocument::fromJson(read.contents).object();
    };
    for (const QJsonValue& kept : json("PendingWorkouts.json")["workouts"].toArray())
        workouts.insert(kept["identity"].toString());
    if (const QJsonObject state = json("SaveFile.json"); state.contains("workoutIdentity"))
        workouts.insert(state["workoutIdentity"].toString());
    return workouts;
}

/// What became of one start.
struct Start {
    bool crashed = false;
    bool hung = false;
    bool cameToAPage = false;
    qint64 millisecondsToWindow = 0;
    QString screens;
    QByteArray log;
};

/// Starts the real program on a data folder made by real runs, in which one file is something other than a plain file.
class OddFiles : public AppTest {
protected:
    void SetUp() override
    {
        // A routine, a stored workout, one kept apart while another program held the records, and one to resume.
        m_made = dataFile("made");
        useDataFolder(m_made);
        run(kRoutineScript);
        run(QByteArray(kTwoSetsScript) + kSaveScript);
        m_drive.begin(kTwoSetsScript);
        m_drive.waitForAnswers(8);
        {
            SqlDatabase otherProgram(TrainingDatabase::path());
            otherProgram.run("BEGIN EXCLUSIVE");
            m_drive.send(kSaveScript);
            m_drive.finish();
        }
        const QByteArray kept = readPlainFile(m_made + "/PendingWorkouts.json", 1 << 20).contents;
        m_drive.begin("tap MyProgram1\ntap startButton\ntap doneButton\nwait 200\ntap doneButton\n");
        m_drive.waitForAnswers(5);
        m_drive.kill();
        writeFile(m_made + "/PendingWorkouts.json", kept);
        {
            // The killed start stored the kept workout; it is to be in its file alone, so that a start that loses the
            // file's workouts shows.
            SqlDatabase records(m_made + "/Quarbit.db");
            for (const QJsonValue& workout : QJsonDocument::fromJson(kept).object()["workouts"].toArray()) {
                const QVariantList identity{workout["identity"].toString()};
                records.run("DELETE FROM ExercisePerSetResult WHERE routineResultID IN "
                            "(SELECT ID FROM WorkoutRoutineResult WHERE identity = ?)",
                            identity);
                records.run("DELETE FROM WorkoutRoutineResult WHERE identity = ?", identity);
            }
        }
        // Signed in as the device, and with settings of its own.
        writeFile(m_made + "/device.json", R"({"uniqueIdentifier":"0f0e0d0c0b0a09080706050403020100"})");
        writeFile(m_made + "/settings.ini", "[General]\nplatform=OSXEditor\nauthor_tools=0\n");
        writeFile(m_made + "/instance.lock", "");
        for (const QString& file : kFiles)
            ASSERT_TRUE(QFile::exists(m_made + '/' + file)) << file.toStdString();
        ASSERT_EQ(workoutsIn(m_made).size(), 3);
    }

    static void writeFile(const QString& path, const QByteArray& contents)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(contents), contents.size());
    }

    void run(const QByteArray& script)
    {
        m_drive.start(script);
        m_drive.finish();
        ASSERT_FALSE(m_drive.crashed());
    }

    /// A copy of the made folder as the data folder, beside a folder for what its odd file leads to, in which the file
    /// is made into the kind. False where this system does not let the kind be made.
    bool prepare(const QString& name, Kind kind)
    {
        const QString start = dataFile(QString::number(++m_starts));
        m_data = start + "/data";
        m_outside = start + "/outside";
        QDir().mkpath(m_outside);
        QDir().mkpath(m_data);
        for (const QString& file : QDir(m_made).entryList(QDir::Files))
            QFile::copy(m_made + '/' + file, m_data + '/' + file);
        qputenv("ZELMORA_DATA_DIR", m_data.toUtf8());
        Settings::reload();

        // The device's identifier is read at a start only where no one is signed in yet.
        if (name == "device.json")
            QFile::remove(m_data + "/SaveFileEncryption.bin");
        const QString path = m_data + '/' + name;
        const QString copy = m_outside + "/copy-of-" + name;
        QFile::rename(path, copy);
        switch (kind) {
        case Kind::Fifo:
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        case Kind::LinkToDevice:
            return makeDevice(m_outside + "/device") && QFile::link(m_outside + "/device", path);
        case Kind::Device:
            return makeDevice(path);
        case Kind::Socket:
            return makeSocket(path);
        case Kind::Folder:
            return QDir().mkdir(path) && QFile::copy(copy, path + '/' + name);
        case Kind::Loop:
            return QFile::link(path + ".loop", path) && QFile::link(path, path + ".loop");
        case Kind::DanglingLink:
            return QFile::link(m_outside + "/missing/" + name, path);
        case Kind::LinkToPlainFile:
            return QFile::copy(copy, m_outside + '/' + name) && QFile::link(m_outside + '/' + name, path);
        }
        return false;
    }

    /// Starts on the prepared folder, answers each dialog as a person would (Later for records that cannot be read,
    /// OK or not for the offer to go on with the workout, OK for the rest), comes to a page and quits.
    Start start()
    {
        Start start;
        QElapsedTimer watch;
        watch.start();
        m_drive.begin("screen\n");
        m_drive.waitForAnswers(1);
        start.millisecondsToWindow = watch.elapsed();
        for (int answered = 1; answered < 8 && m_drive.process().state() == QProcess::Running; answered += 2) {
            const QString& screen = m_drive.answers().value(answered - 1);
            if (!screen.contains("okButton"))
                break;
            const bool asksToTryAgain =
                screen.contains("\"cancelButton\"") && (screen.contains("Try Again") || screen.contains("重试"));
            const bool declines = asksToTryAgain || (!m_takesUpTheWorkout && isTheOffer(screen));
            m_drive.send(declines ? "tap cancelButton\nscreen\n" : "tap okButton\nscreen\n");
            m_drive.waitForAnswers(answered + 2);
        }
        m_drive.send("wait 2\nscreen\ntap accountButton\nscreen\nquit\n");
        if (!m_drive.process().waitForFinished(kLongestStartMilliseconds)) {
            m_drive.kill();
            start.hung = true;
        } else {
            m_drive.finish();
        }
        start.crashed = !start.hung && (m_drive.crashed() || m_drive.process().exitCode() != 0);
        start.screens = m_drive.answers().join('\n');
        start.cameToAPage = start.screens.contains("\"bodyPartButtonNew\"") || start.screens.contains("\"doneButton\"");
        start.log = m_drive.standardError();
        return start;
    }

    static bool isTheOffer(const QString& screen)
    {
        return screen.contains("\"cancelButton\"") && (screen.contains("continue") || screen.contains("继续"));
    }

    /// Whether a screen of the start named the file as one that cannot be used.
    static bool told(const Start& start, const QString& name)
    {
        return start.screens.contains("“" + name + "”")
               && (start.screens.contains("not plain files") || start.screens.contains("不是普通文件")
                   || start.screens.contains("not a plain file") || start.screens.contains("不是一个普通文件"));
    }

    int setAside() const { return int(QDir(m_data).entryList({"*.damaged*"}, QDir::AllEntries | QDir::System).size()); }

    std::string whatHappened(const Start& start) const
    {
        return (start.log.right(3000) + "\n" + start.screens.right(2000).toUtf8()).toStdString();
    }

    DriveProcess m_drive;
    QString m_made;
    QString m_data;
    QString m_outside;
    int m_starts = 0;
    bool m_takesUpTheWorkout = true;
};

/// The counts of a run, by kind.
struct Counts {
    int starts = 0;
    int skipped = 0;
    int crashed = 0;
    int hung = 0;
    int noPage = 0;
    int setAside = 0;
    int toldOnce = 0;
    int toldAgain = 0;
    int lostData = 0;
    int changedOutside = 0;
    int changedTheFile = 0;
};

TEST_F(OddFiles, NoFileThatIsNotAPlainFileStopsTheStartOrIsChangedAndEachIsToldOnce)
{
    const int firstSeed = numberFromEnvironment("ZELMORA_ODD_SEED", 0);
    const int starts = numberFromEnvironment("ZELMORA_ODD_STARTS", int(std::size(kFiles)));
    std::map<Kind, Counts> countsOf;
    for (int seed = firstSeed; seed < firstSeed + starts; ++seed) {
        // Each run of nine starts has every file once and every kind at least once, and eight runs every file as
        // every kind; the seed picks the language and whether the workout is taken up.
        const size_t file = seed % std::size(kFiles);
        const size_t round = seed / std::size(kFiles);
        const QString& name = kFiles[file];
        const Kind kind = kKinds[(file + round) % std::size(kKinds)];
        std::mt19937 random(seed);
        // The device signs in by its identifier only outside China, where nothing else reads it at a start.
        const Language language = random() % 2 && name != "device.json" ? Language::Chinese : Language::English;
        setLanguage(language);
        m_takesUpTheWorkout = random() % 2;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << name.toStdString() << " as " << nameOf(kind)
                                        << (language == Language::Chinese ? ", in Chinese" : ", in English")
                                        << (m_takesUpTheWorkout ? ", going on" : ", declining"));
        Counts& counts = countsOf[kind];
        ++counts.starts;
        if (!prepare(name, kind)) {
            std::cout << "seed " << seed << ": " << nameOf(kind) << " cannot be made here, skipped\n";
            ++counts.skipped;
            continue;
        }
        const bool isUsable = kind == Kind::LinkToPlainFile;
        // What a link to a plain file leads to is written through, as the user meant it to be.
        const QStringList writtenThrough = isUsable && name != "instance.lock" ? QStringList{name} : QStringList{};
        const QStringList outsideBefore = snapshotOf(m_outside, writtenThrough);
        const QStringList fileBefore =
            snapshotOf(m_data).filter(QRegularExpression("^" + QRegularExpression::escape(name) + " "));
        const QSet<QString> workoutsBefore = workoutsIn(m_data);

        const Start first = start();
        EXPECT_FALSE(first.hung) << whatHappened(first);
        EXPECT_FALSE(first.crashed) << whatHappened(first);
        EXPECT_TRUE(first.cameToAPage) << whatHappened(first);
        EXPECT_LT(first.millisecondsToWindow, kLongestToWindowMilliseconds);
        counts.crashed += first.crashed;
        counts.hung += first.hung;
        counts.noPage += !first.cameToAPage;

        const QStringList outsideAfter = snapshotOf(m_outside, writtenThrough);
        EXPECT_EQ(outsideAfter, outsideBefore) << "nothing outside the data folder is changed";
        counts.changedOutside += outsideAfter != outsideBefore;
        const QStringList fileAfter =
            snapshotOf(m_data).filter(QRegularExpression("^" + QRegularExpression::escape(name) + " "));
        if (!isUsable) {
            EXPECT_EQ(fileAfter, fileBefore) << "the file is left where it is, as it is";
            counts.changedTheFile += fileAfter != fileBefore;
        }
        const int copies = setAside();
        EXPECT_EQ(copies, 0);
        counts.setAside += copies;
        // The odd file's own workout is not to be had; every other one is still there, stored, kept or resumable.
        const QSet<QString> workoutsAfter = workoutsIn(m_data);
        EXPECT_TRUE(workoutsAfter.contains(workoutsBefore)) << "good data is lost";
        counts.lostData += !workoutsAfter.contains(workoutsBefore);

        // The lock file is no data of the user's: the folder's own lock stands in for it untold.
        const bool isTold = !isUsable && name != "instance.lock";
        EXPECT_EQ(told(first, name), isTold) << whatHappened(first);
        counts.toldOnce += isTold && told(first, name);

        // Told once: a second start on the same folder is silent, unless the list of what was told cannot be kept
        // or it is the records, which cannot be shown without it.
        if (isTold && name != "Preferences.json" && name != "Quarbit.db") {
            const Start second = start();
            EXPECT_FALSE(told(second, name)) << whatHappened(second);
            counts.toldAgain += told(second, name);
            EXPECT_TRUE(second.cameToAPage && !second.crashed && !second.hung) << whatHappened(second);
        }
    }
    std::cout << starts << " starts from seed " << firstSeed << ":";
    for (const auto& [kind, counts] : countsOf) {
        std::cout << "\n  " << nameOf(kind) << ": " << counts.starts << " starts, skipped " << counts.skipped
                  << ", crashed " << counts.crashed << ", hung " << counts.hung << ", no page " << counts.noPage
                  << ", set aside " << counts.setAside << ", told " << counts.toldOnce << ", told again "
                  << counts.toldAgain << ", good data lost " << counts.lostData << ", changed outside "
                  << counts.changedOutside << ", the file itself changed " << counts.changedTheFile;
    }
    std::cout << "\n";
}

TEST_F(OddFiles, AFilePutRightIsToldAgainShouldItGoWrongOnceMore)
{
    const QString kept = dataFile("kept-state");
    ASSERT_TRUE(prepare("Preferences.json", Kind::Fifo));
    QFile::copy(m_made + "/SaveFile.json", kept);
    const QString state = m_data + "/SaveFile.json";
    const auto makeOdd = [&] {
        QFile::remove(state);
        ASSERT_EQ(::mkfifo(QFile::encodeName(state).constData(), 0600), 0);
    };
    // The preferences, in which what was told is kept, are put back, so that the other file may be told once.
    QFile::remove(m_data + "/Preferences.json");
    QFile::copy(m_made + "/Preferences.json", m_data + "/Preferences.json");
    makeOdd();

    const Start first = start();
    EXPECT_TRUE(told(first, "SaveFile.json")) << whatHappened(first);
    EXPECT_FALSE(told(start(), "SaveFile.json"));

    QFile::remove(state);
    QFile::copy(kept, state);
    const Start putRight = start();
    EXPECT_FALSE(told(putRight, "SaveFile.json"));
    EXPECT_TRUE(putRight.screens.contains("continue")) << "the workout in it is offered again";

    makeOdd();
    const Start wrongAgain = start();
    EXPECT_TRUE(told(wrongAgain, "SaveFile.json")) << whatHappened(wrongAgain);
}

} // namespace
} // namespace zelmora
