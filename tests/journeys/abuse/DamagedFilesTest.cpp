#include "platform/Settings.h"
#include "platform/storage/SqlDatabase.h"
#include "support/AppTest.h"
#include "support/DriveProcess.h"
#include "support/StoredData.h"
#include "training/database/TrainingDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <iostream>
#include <random>

namespace zelmora {
namespace {

/// A start that answers what it asks first, the offer to go on with the workout among them, with `button`, and then
/// the message that a spoilt file was set aside. A workout that goes on is then stopped and saved. Last it looks
/// through the history, where what was kept or saved now is. The taps find nothing where nothing was asked.
QByteArray startScript(const char* button)
{
    return QByteArray("wait 3\nscreen\ntap ") + button
           + "\nscreen\ntap okButton\nwait 2\nscreen\n"
             "tap stopButton\ntap okButton\nwait 2\nscreen\ntap closeButton\nwait 1\n"
             "tap accountButton\ntap routineHistoryButton\nscreen\ntap historyListRow\nscreen\n"
             "tap exerciseTrendButton\nscreen\nquit\n";
}
constexpr qsizetype kAnswers = 21;

/// Controls of the home page and of the workout player, one of which a start must come to.
constexpr const char* kPageMarks[] = {"\"bodyPartButtonNew\"", "\"doneButton\""};

/// The files that the mutator spoils, each on its own.
const QString kFiles[] = {"SaveFile.json", "PendingWorkouts.json", "Preferences.json", "settings.ini"};

/// The settings that the data folder holds besides the variables of the tests.
constexpr auto kSettings = "[General]\nplatform=OSXEditor\nauthor_tools=0\nchinese_search_url=https://www.baidu.com/"
                           "s?wd=\nstore_page_url=https://example.com/zelmora\n";

constexpr int kLongestStartMilliseconds = 120'000;

/// How a start on a spoilt file went.
enum class Outcome { Started, Crashed, Hung, Failed };

const char* nameOf(Outcome outcome)
{
    constexpr const char* kNames[] = {"started", "crashed", "hung", "came to no page or logged a failure"};
    return kNames[int(outcome)];
}

/// A path into a JSON document: object keys and array indices.
using JsonPath = std::vector<std::variant<QString, qsizetype>>;

void collectPaths(const QJsonValue& value, JsonPath& path, std::vector<JsonPath>& paths)
{
    paths.push_back(path);
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            path.emplace_back(member.key());
            collectPaths(member.value(), path, paths);
            path.pop_back();
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype index = 0; index < array.size(); ++index) {
            path.emplace_back(index);
            collectPaths(array[index], path, paths);
            path.pop_back();
        }
    }
}

/// The value with the node at the path replaced, or removed where the replacement is undefined.
QJsonValue replaced(const QJsonValue& value, const JsonPath& path, size_t depth, const QJsonValue& node)
{
    if (depth == path.size())
        return node;
    if (const QString* key = std::get_if<QString>(&path[depth])) {
        QJsonObject object = value.toObject();
        const QJsonValue inner = replaced(object[*key], path, depth + 1, node);
        if (inner.isUndefined())
            object.remove(*key);
        else
            object[*key] = inner;
        return object;
    }
    QJsonArray array = value.toArray();
    const qsizetype index = std::get<qsizetype>(path[depth]);
    const QJsonValue inner = replaced(array[index], path, depth + 1, node);
    if (inner.isUndefined())
        array.removeAt(index);
    else
        array[index] = inner;
    return array;
}

QJsonValue nested(QJsonValue value, int depth)
{
    for (int level = 0; level < depth; ++level)
        value = level % 2 ? QJsonValue(QJsonObject{{"a", value}}) : QJsonValue(QJsonArray{value});
    return value;
}

/// Spoils a file in one of the ways the world does: a disk, a cut copy, a hand edit or another program.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    QByteArray spoilt(QByteArray file)
    {
        const int ways = 1 + int(m_random() % 2);
        for (int way = 0; way < ways; ++way)
            file = spoiltOnce(file);
        return file;
    }

    const QStringList& done() const { return m_done; }

private:
    QByteArray spoiltOnce(QByteArray file)
    {
        const std::uint32_t kind = m_random() % 10;
        if (kind == 0 || file.isEmpty()) {
            const int bits = 1 + int(m_random() % 8);
            for (int bit = 0; bit < bits && !file.isEmpty(); ++bit)
                file[qsizetype(m_random() % file.size())] ^= char(1 << (m_random() % 8));
            m_done << QString("%1 bits flipped").arg(bits);
            return file;
        }
        if (kind == 1) {
            const qsizetype cut = qsizetype(m_random() % file.size());
            m_done << QString("cut at byte %1 of %2").arg(cut).arg(file.size());
            return file.left(cut);
        }
        if (kind == 2) {
            m_done << "50 MB of padding";
            return file + QByteArray(50 << 20, ' ');
        }
        const QJsonDocument document = QJsonDocument::fromJson(file);
        if (document.isNull())
            return spoiltLines(file);
        std::vector<JsonPath> paths;
        JsonPath path;
        const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        collectPaths(root, path, paths);
        const JsonPath& target = paths[m_random() % paths.size()];
        const QJsonValue node = replacement(target.empty() ? root : nodeAt(root, target));
        const QJsonValue spoilt = replaced(root, target, 0, node);
        return spoilt.isObject() ? QJsonDocument(spoilt.toObject()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(spoilt.toArray()).toJson(QJsonDocument::Compact);
    }

    static QJsonValue nodeAt(QJsonValue value, const JsonPath& path)
    {
        for (const auto& step : path)
            value = std::holds_alternative<QString>(step) ? value[std::get<QString>(step)]
                                                          : value[std::get<qsizetype>(step)];
        return value;
    }

    /// What takes the place of the node.
    QJsonValue replacement(const QJsonValue& node)
    {
        static const QJsonValue kOddValues[] = {false,
                                                true,
                                                QJsonValue::Null,
                                                "",
                                                "NaN",
                                                "Infinity",
                                                "-1",
                                                QJsonObject(),
                                                QJsonArray(),
                                                0,
                                                0.5,
                                                -1,
                                                -2147483648.0,
                                                2147483648.0,
                                                -2147483649.0,
                                                1e12,
                                                -1e12,
                                                1e308,
                                                -1e308,
                                                9007199254740993.0,
                                                4294967296.0};
        switch (m_random() % 6) {
        case 0:
            m_done << "a value removed";
            return QJsonValue::Undefined;
        case 1: {
            QJsonArray many;
            const QJsonValue element = node.isArray() && !node.toArray().isEmpty() ? node.toArray().first() : node;
            for (int copy = 0; copy < 100'000; ++copy)
                many.append(element);
            m_done << "an array of 100,000";
            return many;
        }
        case 2: {
            const int depth = m_random() % 2 ? 1000 : 100;
            m_done << QString("nested %1 deep").arg(depth);
            return nested(node, depth);
        }
        case 3:
            m_done << "a text of 50 MB";
            return QString(50 << 20, u'9');
        default: {
            const QJsonValue& odd = kOddValues[m_random() % std::size(kOddValues)];
            m_done << "a value replaced by "
                          + QString::fromUtf8(QJsonDocument(QJsonArray{odd}).toJson(QJsonDocument::Compact));
            return odd;
        }
        }
    }

    /// For what is not JSON, as settings.ini: a line's value is spoilt, or lines are added.
    QByteArray spoiltLines(const QByteArray& file)
    {
        QList<QByteArray> lines = file.split('\n');
        const qsizetype line = qsizetype(m_random() % lines.size());
        static const QByteArray kOddValues[] = {"",         "NaN", "1e308",      "-1",   "2147483648",
                                                "\"",       "\\",  "@Invalid()", "true", "a,b,c",
                                                "[General", "%%%", "\x01\xff"};
        switch (m_random() % 4) {
        case 0: {
            const QByteArray value = kOddValues[m_random() % std::size(kOddValues)];
            const qsizetype equals = lines[line].indexOf('=');
            lines[line] = (equals < 0 ? lines[line] : lines[line].left(equals + 1)) + value;
            m_done << "a line's value replaced by " + QString::fromLatin1(value.toPercentEncoding());
            break;
        }
        case 1:
            for (int copy = 0; copy < 100'000; ++copy)
                lines.append("key" + QByteArray::number(copy) + "=" + QByteArray::number(copy));
            m_done << "100,000 lines";
            break;
        case 2:
            lines[line] += QByteArray(50 << 20, 'x');
            m_done << "a line of 50 MB";
            break;
        default:
            lines.insert(line, QByteArray(1000, '[') + "x=" + QByteArray(1000, ']'));
            m_done << "a line of brackets 1000 deep";
        }
        return lines.join('\n');
    }

    std::mt19937 m_random;
    QStringList m_done;
};

/// Starts the real program on a data folder made by real runs, in which one file has been spoilt.
class DamagedFiles : public AppTest {
protected:
    void SetUp() override
    {
        // A routine, a stored workout and one kept apart while another program held the records.
        m_madeFolder = useNewFolder();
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
        ASSERT_TRUE(QFile::exists(Settings::current().dataFile("PendingWorkouts.json")));
        const QByteArray kept = contentsOf("PendingWorkouts.json");

        // Then a workout killed after a set, which leaves its state to be resumed. The kept workout would be stored
        // at this start, so it is put back as it was: records held once more by another program.
        m_drive.begin("tap MyProgram1\ntap startButton\ntap doneButton\nwait 200\ntap doneButton\n");
        m_drive.waitForAnswers(5);
        m_drive.kill();
        writeFile("PendingWorkouts.json", kept);
        writeFile("settings.ini", kSettings);
        ASSERT_TRUE(contentsOf("SaveFile.json").contains("workoutPlanActionSetResultList"));

        // The folder as made must start cleanly, or the test would blame the damage for it.
        useCopyOfMadeFolder();
        const Outcome outcome = start();
        ASSERT_EQ(outcome, Outcome::Started) << whatHappened(outcome);
    }

    static QByteArray contentsOf(const QString& name)
    {
        QFile file(Settings::current().dataFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Changes the JSON of the file in the data folder.
    static void editJson(const QString& name, const std::function<void(QJsonObject&)>& edit)
    {
        QJsonObject json = QJsonDocument::fromJson(contentsOf(name)).object();
        edit(json);
        writeFile(name, QJsonDocument(json).toJson(QJsonDocument::Compact));
    }

    static void writeFile(const QString& name, const QByteArray& contents)
    {
        QFile file(Settings::current().dataFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(contents), contents.size());
    }

    /// A new data folder, with a copy of each file of `copied`. They are there before the settings are read, which
    /// would otherwise make a save password of their own. The lock that the killed run left is not copied: its pid
    /// may be another live process's by now, and how a start takes such a lock is for the tests of the lock.
    QString useNewFolder(const QString& copied = {})
    {
        const QString folder = dataFile(QString::number(++m_folders));
        QDir().mkpath(folder);
        if (!copied.isEmpty()) {
            for (const QString& file : QDir(copied).entryList(QDir::Files)) {
                if (!file.startsWith("instance.lock"))
                    QFile::copy(copied + '/' + file, folder + '/' + file);
            }
        }
        qputenv("ZELMORA_DATA_DIR", folder.toUtf8());
        Settings::reload();
        return folder;
    }

    void useCopyOfMadeFolder() { useNewFolder(m_madeFolder); }

    void run(const QByteArray& script)
    {
        m_drive.start(script);
        m_drive.finish();
        ASSERT_FALSE(m_drive.crashed());
    }

    /// Starts on the current folder, comes to the home page or the workout, and quits.
    Outcome start(const char* button = "cancelButton")
    {
        m_drive.start(startScript(button));
        if (!m_drive.process().waitForFinished(kLongestStartMilliseconds)) {
            m_drive.kill();
            return Outcome::Hung;
        }
        m_drive.finish();
        if (m_drive.crashed() || m_drive.process().exitCode() != 0)
            return Outcome::Crashed;
        const QStringList& answers = m_drive.answers();
        // A dialog may stand over the page at first: the offer, or the message of a file set aside.
        const bool comesToAPage = answers.size() == kAnswers && std::ranges::any_of(kPageMarks, [&](const char* mark) {
                                      return answers[1].contains(mark) || answers[3].contains(mark)
                                             || answers[6].contains(mark) || answers[10].contains(mark);
                                  });
        return comesToAPage && m_drive.failuresLogged().isEmpty() ? Outcome::Started : Outcome::Failed;
    }

    /// Starts on a copy of the made folder in which the file is edited, and goes on with the workout offered.
    void expectStartWith(const QString& name, const std::function<void(QJsonObject&)>& edit)
    {
        useCopyOfMadeFolder();
        editJson(name, edit);
        const Outcome outcome = start("okButton");
        EXPECT_EQ(outcome, Outcome::Started) << whatHappened(outcome);
    }

    std::string whatHappened(Outcome outcome) const
    {
        return (nameOf(outcome) + ("\n" + m_drive.standardError().right(4000) + "\n")
                + m_drive.answers().join('\n').right(2000).toUtf8())
            .toStdString();
    }

    /// Whether the screen named a copy that was set aside.
    bool toldOfCopy() const { return m_drive.answers().join('\n').contains(".damaged"); }

    static int setAside() { return int(QDir(Settings::current().dataDir).entryList({"*.damaged*"}).size()); }

    DriveProcess m_drive;
    QString m_madeFolder;
    int m_folders = 0;
};

TEST_F(DamagedFiles, ASpoiltFileNeverStopsTheStart)
{
    const int firstSeed = numberFromEnvironment("ZELMORA_DAMAGE_SEED", 1);
    const int starts = numberFromEnvironment("ZELMORA_DAMAGED_STARTS", 4);
    struct Counts {
        std::map<Outcome, int> outcomes;
        int setAside = 0;
        int told = 0;
    };
    std::map<QString, Counts> countsOf;
    for (int seed = firstSeed; seed < firstSeed + starts; ++seed) {
        const QString& name = kFiles[seed % std::size(kFiles)];
        // Half of them go on with the workout that they are offered, where it is still there to go on with.
        const char* answer = seed / std::size(kFiles) % 2 ? "okButton" : "cancelButton";
        useCopyOfMadeFolder();
        Mutator mutator(seed);
        writeFile(name, mutator.spoilt(contentsOf(name)));
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << name.toStdString() << ", " << answer << ": "
                                        << mutator.done().join(", ").toStdString());

        const Outcome outcome = start(answer);
        EXPECT_EQ(outcome, Outcome::Started) << whatHappened(outcome);
        Counts& counts = countsOf[name];
        ++counts.outcomes[outcome];
        const int copies = setAside();
        counts.setAside += copies;
        counts.told += copies > 0 && toldOfCopy() ? 1 : 0;
        EXPECT_TRUE(copies == 0 || toldOfCopy()) << "a copy set aside is told";
    }
    std::cout << starts << " starts from seed " << firstSeed << ":";
    for (const auto& [name, counts] : countsOf) {
        std::cout << "\n  " << name.toStdString() << ":";
        for (const auto& [outcome, count] : counts.outcomes)
            std::cout << " " << nameOf(outcome) << " " << count << ",";
        std::cout << " files set aside " << counts.setAside << ", told of " << counts.told;
    }
    std::cout << "\n";
}

/// Damages one field or one set of a resume state or a kept workout, as a hand edit or a spoilt sector would, and tells
/// which sets it left as they were.
class FieldMutator {
public:
    explicit FieldMutator(unsigned seed) : m_random(seed) {}

    /// The file with one field or one set damaged.
    QByteArray spoilt(const QByteArray& file, bool isResumeState)
    {
        QJsonObject root = QJsonDocument::fromJson(file).object();
        // Where the sets are, and the records whose fields may be damaged.
        std::vector<JsonPath> records;
        JsonPath sets;
        if (isResumeState) {
            sets = {QString("workoutPlanActionSetResultList")};
            records.push_back({});
            records.push_back({QString("workoutPlan")});
            const QJsonArray items = root["workoutPlanActionItemModelList"].toArray();
            for (qsizetype place = 0; place < items.size(); ++place)
                records.push_back({QString("workoutPlanActionItemModelList"), place});
        } else {
            const QJsonArray workouts = root["workouts"].toArray();
            const qsizetype workout = qsizetype(m_random() % std::max<qsizetype>(workouts.size(), 1));
            sets = {QString("workouts"), workout, QString("sets")};
            records.push_back({QString("workouts"), workout});
        }
        const QJsonValue rootValue = root;
        const QJsonArray setList = nodeAt(rootValue, sets).toArray();
        for (const QJsonValue& set : setList)
            m_sets += set;
        JsonPath target;
        if (m_random() % 2 && !setList.isEmpty()) {
            const qsizetype place = qsizetype(m_random() % setList.size());
            target = sets;
            target.push_back(place);
            m_done << QString("set %1").arg(place);
        } else {
            target = records[m_random() % records.size()];
            m_done << "a field";
        }
        QJsonObject record = nodeAt(rootValue, target).toObject();
        const QStringList keys = record.keys();
        if (keys.isEmpty())
            return file;
        const QString key = keys[qsizetype(m_random() % keys.size())];
        damage(record, key);
        const QJsonValue spoilt = replaced(rootValue, target, 0, record);
        // The sets as they stand now: those left as they were are the ones that must come back.
        const QJsonArray after = nodeAt(spoilt, sets).toArray();
        for (qsizetype place = 0; place < m_sets.size(); ++place) {
            if (place < after.size() && after[place] == m_sets[place])
                m_good += m_sets[place];
        }
        return QJsonDocument(spoilt.toObject()).toJson(QJsonDocument::Compact);
    }

    /// The sets that the damage left whole.
    const QJsonArray& goodSets() const { return m_good; }
    const QStringList& done() const { return m_done; }

private:
    void damage(QJsonObject& record, const QString& key)
    {
        const QJsonValue value = record[key];
        switch (m_random() % 9) {
        case 0:
            record.remove(key);
            m_done << "no " + key;
            return;
        case 1:
            record[key.left(key.size() / 2) + "\n" + key.mid(key.size() / 2)] = record.take(key);
            m_done << "a line break inside " + key;
            return;
        case 2:
            record[key] = "💪";
            break;
        case 3:
            record[key] = nested(value, 50);
            m_done << key + " nested 50 deep";
            return;
        case 4:
            record[key] = "x";
            break;
        case 5:
            record[key] = QJsonValue::Null;
            break;
        case 6:
            record[key] = 9223372036854775807.0;
            break;
        case 7:
            record[key] = -1;
            break;
        default:
            // One flipped bit of a number, or of a text's first letter.
            if (value.isDouble())
                record[key] = double(value.toInteger() ^ (qint64(1) << (m_random() % 40)));
            else if (value.isString() && !value.toString().isEmpty())
                record[key] =
                    QString(QChar(value.toString()[0].unicode() ^ (1 << (m_random() % 7)))) + value.toString().mid(1);
            else
                record[key] = true;
            m_done << "a bit flipped in " + key;
            return;
        }
        m_done << key + " " + QJsonDocument(QJsonArray{record[key]}).toJson(QJsonDocument::Compact);
    }

    static QJsonValue nodeAt(QJsonValue value, const JsonPath& path)
    {
        for (const auto& step : path)
            value = std::holds_alternative<QString>(step) ? value[std::get<QString>(step)]
                                                          : value[std::get<qsizetype>(step)];
        return value;
    }

    std::mt19937 m_random;
    QJsonArray m_sets;
    QJsonArray m_good;
    QStringList m_done;
};

/// The records' row of a set, by every number that the player logs.
constexpr auto kSameSet = "exerciseID = ? AND bodyPartKey = ? AND setNumber = ? AND reps = ? AND weight = ? AND "
                          "createTimestamp = ?";

QVariantList numbersOf(const QJsonObject& set)
{
    return {set["exerciseID"].toInt(), set["bodyPartKey"].toString(), set["setNumber"].toInt(),
            set["reps"].toInt(),       set["weight"].toInt(),         set["createTimestamp"].toDouble()};
}

/// Takes the given sets out of the records, where the start that made the folder stored them, so that only this start
/// can bring them back.
void forgetStoredSets(const QJsonArray& sets)
{
    SqlDatabase records(TrainingDatabase::path());
    for (const QJsonValue& set : sets)
        records.run(QString("DELETE FROM ExercisePerSetResult WHERE %1").arg(kSameSet), numbersOf(set.toObject()));
}

/// The sets that the records hold, or that a file still keeps, of those given.
int setsStoredOrKept(const QJsonArray& sets)
{
    SqlDatabase records(TrainingDatabase::path());
    QByteArray kept;
    for (const char* name : {"SaveFile.json", "PendingWorkouts.json"}) {
        QFile file(Settings::current().dataFile(name));
        if (file.open(QIODevice::ReadOnly))
            kept += file.readAll();
    }
    int found = 0;
    for (const QJsonValue& json : sets) {
        const QJsonObject set = json.toObject();
        const bool stored =
            records.value(QString("SELECT COUNT(*) FROM ExercisePerSetResult WHERE %1").arg(kSameSet), numbersOf(set))
                .toInt()
            > 0;
        found +=
            stored || kept.contains(QJsonDocument(QJsonArray{set}).toJson(QJsonDocument::Compact).mid(1).chopped(1))
                ? 1
                : 0;
    }
    return found;
}

TEST_F(DamagedFiles, ADamagedFieldOrSetCostsOnlyItself)
{
    const int firstSeed = numberFromEnvironment("ZELMORA_FIELD_DAMAGE_SEED", 1);
    const int starts = numberFromEnvironment("ZELMORA_FIELD_DAMAGED_STARTS", 4);
    struct Counts {
        std::map<Outcome, int> outcomes;
        int starts = 0;
        int setAside = 0;
        int told = 0;
        int goodSets = 0;
        int lost = 0;
    };
    std::map<QString, Counts> countsOf;
    for (int seed = firstSeed; seed < firstSeed + starts; ++seed) {
        const bool isResumeState = seed % 2 == 1;
        const QString name = isResumeState ? "SaveFile.json" : "PendingWorkouts.json";
        useCopyOfMadeFolder();
        // The records are free, so that the kept workout is stored at this start.
        FieldMutator mutator(seed);
        writeFile(name, mutator.spoilt(contentsOf(name), isResumeState));
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << name.toStdString() << ": "
                                        << mutator.done().join(", ").toStdString());

        forgetStoredSets(mutator.goodSets());

        const Outcome outcome = start("okButton");
        EXPECT_EQ(outcome, Outcome::Started) << whatHappened(outcome);
        Counts& counts = countsOf[name];
        ++counts.starts;
        ++counts.outcomes[outcome];
        const int copies = setAside();
        counts.setAside += copies;
        counts.told += copies > 0 && toldOfCopy() ? 1 : 0;
        EXPECT_TRUE(copies == 0 || toldOfCopy()) << "a copy set aside is told";
        const int good = int(mutator.goodSets().size());
        const int back = setsStoredOrKept(mutator.goodSets());
        counts.goodSets += good;
        counts.lost += good - back;
        EXPECT_EQ(back, good) << "every set that the damage left whole is stored or still kept\n"
                              << whatHappened(outcome);
    }
    std::cout << starts << " starts with one field or set damaged, from seed " << firstSeed << ":";
    for (const auto& [name, counts] : countsOf) {
        std::cout << "\n  " << name.toStdString() << ": " << counts.starts << " starts,";
        for (const auto& [outcome, count] : counts.outcomes)
            std::cout << " " << nameOf(outcome) << " " << count << ",";
        std::cout << " copies set aside " << counts.setAside << ", starts that told of one " << counts.told
                  << ", whole sets " << counts.goodSets << ", of them lost " << counts.lost;
    }
    std::cout << "\n";
}

/// Sets the member in each object of the array.
void setInEach(QJsonObject& json, const QString& array, const QString& member, const QJsonValue& value)
{
    QJsonArray elements = json[array].toArray();
    for (auto element : elements) {
        QJsonObject object = element.toObject();
        object[member] = value;
        element = object;
    }
    json[array] = elements;
}

/// Sets the member of the object that is a member of json.
void setIn(QJsonObject& json, const QString& object, const QString& member, const QJsonValue& value)
{
    QJsonObject inner = json[object].toObject();
    inner[member] = value;
    json[object] = inner;
}

/// After an update took a program, a body part or an exercise out, or after one damaged number.
constexpr int kNoProgram = 29999;
constexpr int kNoBodyPartRoutine = 19999;
constexpr int kNoUserRoutine = 9999;
constexpr int kNoDay = 99;
constexpr int kNoExercise = 999999;
const QString kNoBodyPart = "Body_Parts_None";

TEST_F(DamagedFiles, AWorkoutWhoseIdsNameNothingNeverStopsTheStart)
{
    using Edit = std::function<void(QJsonObject&)>;
    const auto inPlan = [](const QString& member, const QJsonValue& value) {
        return Edit([=](QJsonObject& json) { setIn(json, "workoutPlan", member, value); });
    };
    const auto inEach = [](const QString& array, const QString& member, const QJsonValue& value) {
        return Edit([=](QJsonObject& json) { setInEach(json, array, member, value); });
    };
    const auto inKept = [](const Edit& edit) {
        return Edit([=](QJsonObject& json) {
            QJsonArray workouts = json["workouts"].toArray();
            for (auto workout : workouts) {
                QJsonObject object = workout.toObject();
                edit(object);
                workout = object;
            }
            json["workouts"] = workouts;
        });
    };
    const QString kItems = "workoutPlanActionItemModelList";
    const QString kSets = "workoutPlanActionSetResultList";
    const struct {
        const char* file;
        const char* what;
        Edit edit;
    } kCases[] = {
        {"SaveFile.json", "a program", inPlan("routineID", kNoProgram)},
        {"SaveFile.json", "a body part's routine", inPlan("routineID", kNoBodyPartRoutine)},
        {"SaveFile.json", "a routine of the user's", inPlan("routineID", kNoUserRoutine)},
        {"SaveFile.json", "a training day", inPlan("routineBodyPartIndex", kNoDay)},
        {"SaveFile.json", "the plan's body parts", inPlan("bodyParts", QJsonArray{kNoBodyPart})},
        {"SaveFile.json", "the exercises", inEach(kItems, "actionID", kNoExercise)},
        {"SaveFile.json", "the exercises' body parts", inEach(kItems, "bodyPartKey", kNoBodyPart)},
        {"SaveFile.json", "the sets' exercises", inEach(kSets, "exerciseID", kNoExercise)},
        {"SaveFile.json", "the sets' body parts", inEach(kSets, "bodyPartKey", kNoBodyPart)},
        {"PendingWorkouts.json", "a program", inKept([](QJsonObject& json) { json["routineID"] = kNoProgram; })},
        {"PendingWorkouts.json", "a body part's routine",
         inKept([](QJsonObject& json) { json["routineID"] = kNoBodyPartRoutine; })},
        {"PendingWorkouts.json", "a routine of the user's",
         inKept([](QJsonObject& json) { json["routineID"] = kNoUserRoutine; })},
        {"PendingWorkouts.json", "a training day",
         inKept([](QJsonObject& json) { json["routineBodyPartIndex"] = kNoDay; })},
        {"PendingWorkouts.json", "the body parts",
         inKept([](QJsonObject& json) { json["bodyPartKeyStrings"] = QJsonArray{kNoBodyPart}; })},
        {"PendingWorkouts.json", "the sets' exercises",
         inKept([&](QJsonObject& json) { setInEach(json, "sets", "exerciseID", kNoExercise); })},
        {"PendingWorkouts.json", "the sets' body parts",
         inKept([&](QJsonObject& json) { setInEach(json, "sets", "bodyPartKey", kNoBodyPart); })},
    };
    for (const auto& [file, what, edit] : kCases) {
        SCOPED_TRACE(testing::Message() << file << " naming no " << what);
        expectStartWith(file, edit);
    }
}

} // namespace
} // namespace zelmora
