#include "platform/storage/SaveFile.h"
#include "platform/storage/SqlDatabase.h"
#include "support/AppTest.h"
#include "support/DriveProcess.h"
#include "support/StoredData.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/RoutineCodes.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>

#include <sys/mount.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace zelmora {
namespace {

/// After a kill: takes the offer, if there is one, and saves what it restored.
constexpr auto kResumeScript = "wait 2\ntap okButton\nwait 200\ntap stopButton\ntap okButton\nwait 1\nquit\n";
/// After a kill: turns the offer down.
constexpr auto kDeclineScript = "wait 2\ntap cancelButton\nwait 2\nquit\n";
/// The last start, which must find nothing left to offer.
constexpr auto kLookScript = "wait 3\nscreen\nquit\n";

/// Trains on for minutes, then stops with the box to save the workout ticked.
const QStringList kSaveAfterMinutes{"wait 200", "tap stopButton", "tap okButton", "wait 1"};

/// The three kinds of workout, each started from the home page.
struct Kind {
    const char* name;
    QStringList start;
};
const Kind kUserRoutine{"the user's routine", {"tap MyProgram1", "tap startButton"}};
const Kind kBodyPart{"a body-part routine", {"tap bodyPartButtonNew", "tap tileListRow", "tap startButton"}};
const Kind kProgramDay{"a program's day", {"tap recommendProgramButton", "tap programListRow", "tap startButton"}};
const std::vector<const Kind*> kKinds{&kUserRoutine, &kBodyPart, &kProgramDay};

/// The beginners' program's first day has four exercises before its Crunches, which are done to failure.
const QStringList kToTheCrunches(4, "tap nextActionButton");

/// The moments at which the app is killed, with what the next start does.
enum class Moment {
    AmidSets,            ///< at any command of a workout
    MinutesAfterLastSet, ///< minutes after the last set, the workout still running
    DuringTheFinish,     ///< as the stop dialog's OK stores the workout
    DeclinedOffer,       ///< amid the sets, and the next start's offer is turned down
    LockedThenAnother,   ///< after the user's routine; the records are then locked, Later, and another workout runs
    ClockSetBack,        ///< amid a workout started with the clock set back to when a stored one began
    FullDiskFreed,       ///< after a workout finished on a full disk, which has room again by the time of the kill
};
const char* nameOf(Moment moment)
{
    static const char* const names[] = {"amid the sets",  "minutes after the last set", "during the finish",
                                        "declined offer", "locked, Later, another",     "clock set back",
                                        "full disk freed"};
    return names[int(moment)];
}

/// What became of each workout in which a set was logged.
struct Outcomes {
    int whole = 0;    ///< stored once with all its sets by the run that logged them
    int resumed = 0;  ///< came back through the offer with all its sets, and was stored once
    int keptThen = 0; ///< was kept apart for a later start, then stored once with all its sets
    int lost = 0;     ///< a logged set is missing
    int twice = 0;    ///< stored more than once
    int kills = 0;
    /// Of the workouts begun with the clock set back, those whose first set fell in the very second of the stored
    /// one's.
    int sameSecond = 0;
    /// Sets done to failure among those stored.
    int toFailure = 0;
    /// Workouts finished on a full disk and held in memory until there was room.
    int held = 0;
    /// Workouts killed after they were stored and before their state went, whose state the next start could offer.
    int storedWithState = 0;
    std::map<QString, int> lostAt; ///< by moment and kind
};

/// The kind of workout that a routine of the records or of the kept workouts is.
const Kind* kindOf(int routineID)
{
    switch (routineKind(routineID)) {
    case RoutineKind::User:
        return &kUserRoutine;
    case RoutineKind::BodyPart:
        return &kBodyPart;
    case RoutineKind::Program:
        return &kProgramDay;
    }
    return nullptr;
}

/// A workout as the test saw it logged: its kind and how many sets were answered.
struct Logged {
    const Kind* kind = nullptr;
    int sets = 0;
    QString where;
    bool isWhole = false; ///< found stored right after the run that logged it
    bool wasKept = false; ///< found in the kept workouts after some start
};

/// Drives the real program through workouts and kills it at chosen moments, then checks that every logged set is
/// stored exactly once in the end. ZELMORA_KILL_RUN_KILLS sets the kills of each seed; ZELMORA_KILL_SEED moves the
/// seeds.
class KillRun : public AppTest, public testing::WithParamInterface<int> {
protected:
    KillRun() : m_random(GetParam() + numberFromEnvironment("ZELMORA_KILL_SEED", 0)) {}

    void SetUp() override
    {
        m_routineFolder = useNewFolder();
        run(kRoutineScript);
        ASSERT_FALSE(m_drive.crashed());
        ASSERT_EQ(storedRows().size(), 0);
    }

    QString useNewFolder(const QString& copied = {})
    {
        const QString folder = dataFile(QString::number(++m_folders));
        useDataFolder(folder, copied);
        return folder;
    }

    void run(const QByteArray& script) { runUntilKilled(script, -1); }

    /// Kills the program once it has answered so many commands and a moment more; -1 lets it quit.
    void runUntilKilled(const QByteArray& script, qsizetype answers)
    {
        m_drive.start(script, {{"ZELMORA_CLOCK_SHIFT_MS", m_clockShiftMs}});
        if (answers < 0) {
            m_drive.finish();
            EXPECT_FALSE(m_drive.crashed()) << m_drive.standardError().right(2000).toStdString();
            return;
        }
        m_drive.waitForAnswers(answers);
        std::this_thread::sleep_for(std::chrono::milliseconds(m_random() % 40));
        m_drive.kill();
        // It may have quit just before.
        m_outcomes.kills += m_drive.crashed();
    }

    /// Sets, each followed by its rest skipped, with the clock moving on now and then.
    QStringList sets(int count)
    {
        QStringList commands;
        for (int set = 0; set < count; ++set) {
            commands << "tap doneButton"
                     << "tap skipButton";
            if (m_random() % 3 == 0)
                commands << "wait 20";
        }
        return commands;
    }

    /// The sets that the program confirmed, among commands of which it answered some.
    int setsAnswered(const QStringList& commands) const
    {
        int logged = 0;
        for (qsizetype answer = 0; answer < m_drive.answers().size() && answer < commands.size(); ++answer)
            logged += commands[answer] == "tap doneButton" && m_drive.answers()[answer].contains("\"ok\":true");
        return logged;
    }

    static QByteArray scriptOf(const QStringList& commands) { return (commands.join('\n') + "\nquit\n").toUtf8(); }

    /// Each stored workout: its kind and how many sets it has.
    static std::vector<std::pair<const Kind*, int>> storedRows()
    {
        std::vector<std::pair<const Kind*, int>> rows;
        TrainingDatabase::read([&](SqlDatabase& database) {
            database.forEachRow("SELECT w.routineID, (SELECT COUNT(*) FROM ExercisePerSetResult s WHERE "
                                "s.routineResultID = w.ID) FROM WorkoutRoutineResult w",
                                {}, [&](const QSqlQuery& row) {
                                    rows.emplace_back(kindOf(row.value(0).toInt()), row.value(1).toInt());
                                });
        });
        return rows;
    }

    static std::set<const Kind*> keptKinds()
    {
        std::set<const Kind*> kinds;
        const QJsonValue kept = SaveFile(Settings::current().dataFile("PendingWorkouts.json")).load("workouts");
        for (const QJsonValue& workout : kept.toArray())
            kinds.insert(kindOf(workout["routineID"].toInt()));
        return kinds;
    }

    static qint64 firstSetStored()
    {
        qint64 moment = 0;
        TrainingDatabase::read([&](SqlDatabase& database) {
            moment = database.value("SELECT MIN(createTimestamp) FROM ExercisePerSetResult").toLongLong();
        });
        return moment;
    }

    static qint64 firstSetResumable()
    {
        const QJsonValue sets =
            SaveFile(Settings::current().dataFile("SaveFile.json")).load("workoutPlanActionSetResultList");
        return qint64(sets[0]["createTimestamp"].toDouble());
    }

    /// Notes what the files hold about the workouts after a start.
    void look(std::vector<Logged>& workouts) const
    {
        const std::set<const Kind*> kept = keptKinds();
        for (Logged& workout : workouts)
            workout.wasKept |= kept.contains(workout.kind);
    }

    void noteWholeAfterItsRun(Logged& workout) const
    {
        for (const auto& [kind, sets] : storedRows())
            workout.isWhole |= kind == workout.kind && sets >= workout.sets;
    }

    /// Matches the stored workouts with those logged, by kind and then by size, and counts what became of each.
    void tally(const std::vector<Logged>& workouts)
    {
        std::map<const Kind*, std::vector<int>> stored;
        for (const auto& [kind, sets] : storedRows())
            stored[kind].push_back(sets);
        std::map<const Kind*, std::vector<const Logged*>> logged;
        for (const Logged& workout : workouts)
            logged[workout.kind].push_back(&workout);

        for (auto& [kind, ofKind] : logged) {
            std::ranges::sort(ofKind, std::greater{}, &Logged::sets);
            std::vector<int>& rows = stored[kind];
            int lost = 0;
            for (const Logged* workout : ofKind) {
                // Only the set in progress at the kill may be stored besides.
                const auto row = std::ranges::find_if(
                    rows, [&](int sets) { return sets >= workout->sets && sets <= workout->sets + 1; });
                const bool isAll = row != rows.end();
                if (isAll)
                    rows.erase(row);
                if (workout->sets == 0)
                    continue;
                if (!isAll) {
                    ++lost;
                    ++m_outcomes.lostAt[workout->where];
                    ADD_FAILURE() << "lost a logged set: " << workout->where.toStdString() << ", " << workout->sets
                                  << " sets logged";
                } else if (workout->isWhole) {
                    ++m_outcomes.whole;
                } else if (workout->wasKept) {
                    ++m_outcomes.keptThen;
                } else {
                    ++m_outcomes.resumed;
                }
            }
            m_outcomes.lost += lost;
            // A workout that lost some of its sets may have stored the others: what is left beyond those is stored
            // twice.
            rows.erase(rows.begin(), rows.begin() + std::min<qsizetype>(lost, qsizetype(rows.size())));
        }
        for (const auto& [kind, rows] : stored) {
            if (!rows.empty()) {
                m_outcomes.twice += int(rows.size());
                ADD_FAILURE() << "stored twice or never logged: " << kind->name << ", " << rows.size() << " more";
            }
        }
    }

    const Kind& anyKind() { return *kKinds[m_random() % kKinds.size()]; }

    /// The commands that start a workout of the kind: half of the program's go on to the sets done to failure.
    QStringList startOf(const Kind& kind)
    {
        return &kind == &kProgramDay && m_random() % 2 == 0 ? kind.start + kToTheCrunches : kind.start;
    }

    static int setsToFailureStored()
    {
        int sets = 0;
        TrainingDatabase::read([&](SqlDatabase& database) {
            sets = database.value("SELECT COUNT(*) FROM ExercisePerSetResult WHERE reps = -1").toInt();
        });
        return sets;
    }

    /// Starts a workout of the kind, logs fewer sets than its day has, and kills the program at a moment of it.
    Logged killAmidSets(const Kind& kind, Moment moment, int fromAnswer = 2, const QStringList& start = {})
    {
        QStringList commands = start.isEmpty() ? startOf(kind) : start;
        commands += sets(1 + int(m_random() % 8));
        const bool isLong = moment == Moment::DeclinedOffer || moment == Moment::LockedThenAnother;
        // Long enough to be worth keeping, so that a decline or a lock must not let it go.
        if (isLong)
            commands.insert(fromAnswer - 1, "wait 200");
        qsizetype killAt = fromAnswer + m_random() % std::max<qsizetype>(1, commands.size() - fromAnswer);
        if (moment == Moment::MinutesAfterLastSet || moment == Moment::LockedThenAnother) {
            // Killed while the next wait runs, so that the program never reaches its quit.
            commands << QString("wait %1").arg(120 + m_random() % 300) << "wait 60";
            killAt = commands.size() - 1;
        }
        runUntilKilled(scriptOf(commands), killAt);
        return {.kind = &kind, .sets = setsAnswered(commands), .where = where(moment, kind)};
    }

    QString where(Moment moment, const Kind& kind) const
    {
        return QString("%1 (%2, %3)").arg(nameOf(moment), kind.name, m_chinese ? "Chinese" : "English");
    }

    void recover(std::vector<Logged>& workouts, const char* script = kResumeScript)
    {
        run(script);
        look(workouts);
        run(kLookScript);
        look(workouts);
        EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
    }

    void journey(Moment moment)
    {
        useNewFolder(m_routineFolder);
        m_chinese = m_random() % 2 == 0;
        setLanguage(m_chinese ? Language::Chinese : Language::English);
        m_clockShiftMs = 0;
        std::vector<Logged> workouts;
        switch (moment) {
        case Moment::AmidSets:
        case Moment::MinutesAfterLastSet: {
            const Kind& kind = anyKind();
            workouts.push_back(killAmidSets(kind, moment));
            noteWholeAfterItsRun(workouts.back());
            look(workouts);
            recover(workouts);
            break;
        }
        case Moment::DuringTheFinish: {
            const Kind& kind = anyKind();
            const QStringList commands = startOf(kind) + sets(1 + int(m_random() % 8)) + kSaveAfterMinutes;
            // As the stop dialog's OK is being handled.
            runUntilKilled(scriptOf(commands), commands.size() - 2);
            workouts.push_back({.kind = &kind, .sets = setsAnswered(commands), .where = where(moment, kind)});
            noteWholeAfterItsRun(workouts.back());
            look(workouts);
            recover(workouts);
            break;
        }
        case Moment::DeclinedOffer: {
            const Kind& kind = anyKind();
            workouts.push_back(killAmidSets(kind, moment, int(kind.start.size()) + 3));
            look(workouts);
            recover(workouts, kDeclineScript);
            break;
        }
        case Moment::LockedThenAnother: {
            workouts.push_back(killAmidSets(kUserRoutine, moment, int(kUserRoutine.start.size()) + 3));
            look(workouts);
            const Kind& other = m_random() % 2 == 0 ? kBodyPart : kProgramDay;
            {
                SqlDatabase otherProgram(TrainingDatabase::path());
                otherProgram.run("BEGIN EXCLUSIVE");
                QStringList commands{"wait 2", "tap cancelButton"};
                commands += startOf(other);
                commands += sets(1 + int(m_random() % 6)) + kSaveAfterMinutes;
                // Killed at any moment of the other workout, or let finish and quit while the records stay locked.
                const qsizetype killAt = 4 + m_random() % (commands.size() - 3);
                if (killAt >= commands.size())
                    run(scriptOf(commands));
                else
                    runUntilKilled(scriptOf(commands), killAt);
                Logged another{.kind = &other, .sets = setsAnswered(commands), .where = where(moment, other)};
                workouts.push_back(another);
                look(workouts);
            }
            recover(workouts);
            break;
        }
        case Moment::FullDiskFreed: {
            if (geteuid() != 0)
                break;
            const Kind& kind = m_random() % 2 == 0 ? kBodyPart : kProgramDay;
            const QString mounted = useNewTmpfs();
            if (mounted.isEmpty())
                break;
            // Sets before and after the disk fills, a finish that can be neither stored nor kept, room again, and a
            // kill once the app has had the time to store it.
            QStringList before = startOf(kind) + QStringList{"wait 200"} + sets(1 + int(m_random() % 4));
            m_drive.begin(scriptOf(before).chopped(5), {{"ZELMORA_CLOCK_SHIFT_MS", m_clockShiftMs}});
            m_drive.waitForAnswers(before.size());
            const qint64 filled = fill(mounted);
            const QStringList after = sets(1 + int(m_random() % 3)) + kSaveAfterMinutes;
            m_drive.send((after.join('\n') + '\n').toUtf8());
            m_drive.waitForAnswers(before.size() + after.size());
            QFile::remove(mounted + "/filler");
            m_drive.send("wait 5\nwait 60\nquit\n");
            m_drive.waitForAnswers(before.size() + after.size() + 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(m_random() % 40));
            m_drive.kill();
            m_outcomes.kills += m_drive.crashed();
            m_outcomes.held += m_drive.standardError().contains("so it is held until it can be stored");
            const QStringList commands = before + after;
            workouts.push_back({.kind = &kind, .sets = setsAnswered(commands), .where = where(moment, kind)});
            EXPECT_GT(filled, 0);
            noteWholeAfterItsRun(workouts.back());
            look(workouts);
            recover(workouts);
            tally(workouts);
            umount2(QFile::encodeName(mounted).constData(), MNT_DETACH);
            return;
        }
        case Moment::ClockSetBack: {
            // A program's first day stored whole, then the clock set back to when it began, and the same day again:
            // the two begin alike, so that their first sets may fall in the same second.
            const QStringList firstDay{"tap recommendProgramButton", "tap programListRow", "tap programIndexDropdown",
                                       m_chinese ? "tap \"第1次\"" : "tap \"1st time\"", "tap startButton"};
            const QDateTime firstBegan = QDateTime::currentDateTimeUtc();
            const QStringList first = firstDay + sets(1 + int(m_random() % 6)) + kSaveAfterMinutes;
            run(scriptOf(first));
            workouts.push_back(
                {.kind = &kProgramDay, .sets = setsAnswered(first), .where = where(moment, kProgramDay)});
            noteWholeAfterItsRun(workouts.back());

            m_clockShiftMs = int(QDateTime::currentDateTimeUtc().msecsTo(firstBegan));
            workouts.push_back(killAmidSets(kProgramDay, moment, int(firstDay.size()) + 1, firstDay));
            const qint64 storedFirstSet = firstSetStored();
            m_outcomes.sameSecond += storedFirstSet > 0 && storedFirstSet == firstSetResumable();
            look(workouts);
            recover(workouts);
            break;
        }
        }
        tally(workouts);
    }

    /// A small tmpfs with a copy of the routine's folder, made the data folder; none where it cannot be mounted.
    QString useNewTmpfs()
    {
        const QString folder = dataFile(QString("tmpfs-%1").arg(++m_folders));
        QDir().mkpath(folder);
        if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=4m,mode=0700") != 0) {
            ADD_FAILURE() << "cannot mount a tmpfs: " << std::strerror(errno);
            return {};
        }
        useDataFolder(folder, m_routineFolder);
        return folder;
    }

    /// Takes the room left on the tmpfs, to the last byte; how much that was.
    static qint64 fill(const QString& folder)
    {
        QFile filler(folder + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            ADD_FAILURE() << filler.errorString().toStdString();
            return 0;
        }
        for (const qint64 chunk : {1 << 16, 1 << 12, 1})
            while (filler.write(QByteArray(chunk, 'f')) == chunk && filler.flush()) {
            }
        return filler.size();
    }

    /// Kills the app at each write of one workout's finish, from a little before it to the quit that follows, and
    /// starts it again with the records locked by another program: Later, OK on the offer if there is one, more sets,
    /// a finish, and then a start with the records let go.
    void killAtEachWriteOfTheFinish(const Kind& kind)
    {
        // Short of the day's last set, which would finish the workout by itself.
        const QStringList start = startOf(kind);
        const int most = start.size() > kind.start.size() ? 2 : 6;
        const QStringList workout = start + QStringList{"wait 200"} + sets(1 + int(m_random() % most));
        const QStringList finished = workout + kSaveAfterMinutes;
        useNewFolder(m_routineFolder);
        run(scriptOf(workout + QStringList{"wait 200", "tap stopButton"}));
        const int beforeTheFinish = m_drive.writes();
        useNewFolder(m_routineFolder);
        run(scriptOf(finished));
        const int atTheEnd = m_drive.writes();
        ASSERT_GT(atTheEnd, beforeTheFinish);
        // The quit at the stop dialog saves the state and the options, which the finish does as well.
        for (int write = std::max(1, beforeTheFinish - 10); write <= atTheEnd; ++write) {
            SCOPED_TRACE(testing::Message() << "killed at write " << write << " of " << atTheEnd);
            useNewFolder(m_routineFolder);
            m_chinese = m_random() % 2 == 0;
            setLanguage(m_chinese ? Language::Chinese : Language::English);
            m_drive.start(scriptOf(finished), {{"ZELMORA_KILL_AT_WRITE", write}});
            m_drive.finish();
            m_outcomes.kills += m_drive.crashed();
            std::vector<Logged> workouts{{.kind = &kind,
                                          .sets = setsAnswered(finished),
                                          .where = QString("killed at write %1 of the finish (%2, %3)")
                                                       .arg(write - beforeTheFinish)
                                                       .arg(kind.name, m_chinese ? "Chinese" : "English")}};
            noteWholeAfterItsRun(workouts.back());
            m_outcomes.storedWithState += workouts.back().isWhole && firstSetResumable() > 0;
            look(workouts);
            {
                SqlDatabase otherProgram(TrainingDatabase::path());
                otherProgram.run("BEGIN EXCLUSIVE");
                const QStringList resumed = QStringList{"wait 2", "tap cancelButton", "wait 1", "tap okButton"}
                                            + sets(1 + int(m_random() % 3)) + kSaveAfterMinutes;
                run(scriptOf(resumed));
                workouts.back().sets += setsAnswered(resumed);
                look(workouts);
            }
            run(kLookScript);
            look(workouts);
            EXPECT_THAT(damageInStoredData(), testing::IsEmpty());
            tally(workouts);
            m_outcomes.toFailure += setsToFailureStored();
        }
        printOutcomes();
    }

    void printOutcomes() const
    {
        std::cout << "seed " << GetParam() << ": " << m_outcomes.kills << " kills; " << m_outcomes.whole << " whole, "
                  << m_outcomes.resumed << " resumed with all sets, " << m_outcomes.keptThen << " kept then stored, "
                  << m_outcomes.lost << " lost, " << m_outcomes.twice << " stored twice; " << m_outcomes.toFailure
                  << " sets done to failure stored; " << m_outcomes.held
                  << " finished on a full disk and held until there was room; " << m_outcomes.storedWithState
                  << " killed between the store and the removal of the state; " << m_outcomes.sameSecond
                  << " workouts begun with the clock set back had their first set in the second of the stored one's\n";
        for (const auto& [where, count] : m_outcomes.lostAt)
            std::cout << "  lost " << count << ": " << where.toStdString() << "\n";
    }

    /// Goes through the moments in turn, from one that the seed picks, until the kills are made, and prints the counts.
    void runJourneys(const std::vector<Moment>& moments)
    {
        const int kills = numberFromEnvironment("ZELMORA_KILL_RUN_KILLS", int(moments.size()));
        for (int journey = 0; m_outcomes.kills < kills; ++journey) {
            const Moment moment = moments[(GetParam() + journey) % moments.size()];
            SCOPED_TRACE(testing::Message() << "journey " << journey << ": " << nameOf(moment));
            this->journey(moment);
            m_outcomes.toFailure += setsToFailureStored();
        }
        printOutcomes();
    }

    DriveProcess m_drive;
    std::mt19937 m_random;
    Outcomes m_outcomes;
    QString m_routineFolder;
    int m_folders = 0;
    int m_clockShiftMs = 0;
    bool m_chinese = false;
};
INSTANTIATE_TEST_SUITE_P(, KillRun, testing::Values(1, 2, 3));

TEST_P(KillRun, KillsAmidAndAfterAWorkoutLoseNoSetAndStoreNoneTwice)
{
    runJourneys({Moment::AmidSets, Moment::MinutesAfterLastSet, Moment::DuringTheFinish});
}

TEST_P(KillRun, DeclinesLocksAClockSetBackAndAFullDiskLoseNoSetAndStoreNoneTwice)
{
    runJourneys({Moment::DeclinedOffer, Moment::LockedThenAnother, Moment::ClockSetBack, Moment::FullDiskFreed});
}

TEST_P(KillRun, KillsAtEachWriteOfTheFinishThenLockedRecordsLoseNoSetAndStoreNoneTwice)
{
    killAtEachWriteOfTheFinish(GetParam() % 2 == 0 ? kBodyPart : kProgramDay);
}

} // namespace
} // namespace zelmora
