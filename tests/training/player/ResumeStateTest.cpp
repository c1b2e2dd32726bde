/*
 * Saves an interrupted workout to a JSON file, then changes the clock, the database or the file
 * and checks what can still be resumed. The base fixture makes one workout with a single logged
 * set; the derived one extends it to three sets and rewrites the stored JSON before it is read.
 * Loading has two ways: loadFrom gives a workout to go on with, while loadToStore also gives one
 * that can't go on but whose sets can be stored. Errors and notices of damaged copies collect
 * outside the fixture's own members, so loops over several damages drain them between rows.
 */
#include "training/player/rules/ResumeState.h"

#include "catalogue/exercises/Exercise.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/SaveFile.h"
#include "training/TrainingDataTest.h"
#include "training/records/KeptWorkouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace zelmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

class SavedWorkout : public TrainingDataTest {
protected:
    /// The first day of a routine, ten minutes in, with one set logged.
    static ResumeState interrupted()
    {
        const auto routine = storedRoutine();
        std::vector<Workout::Item> items;
        // The body part and day asked for here have to agree with the plan built below, which
        // names the same day 1 and kBack.
        for (const RoutineEntry& entry : routine->GetRoutineBodypartExercises(kBack, 1))
            items.push_back(Workout::Item::fromEntry(entry).value());
        Workout workout({.routineID = routine->ID, .routineBodyPartIndex = 1, .bodyParts = {kBack}}, items);
        workout.finishSet();
        // The quarter second shows that fractions survive the file. 600.25 is exact in binary, so
        // the tests can compare it with plain equality.
        return {workout, 600.25};
    }

    /// Replaces a saved value or, given a field, that field of the record or of the list's first record.
    void damage(const QString& key, const QString& field, const QJsonValue& value)
    {
        if (field.isEmpty()) {
            file.save(key, value);
            return;
        }
        const QJsonValue saved = file.load(key);
        if (!saved.isArray()) {
            QJsonObject record = saved.toObject();
            record[field] = value;
            file.save(key, record);
            return;
        }
        QJsonArray records = saved.toArray();
        QJsonObject first = records[0].toObject();
        first[field] = value;
        records[0] = first;
        file.save(key, records);
    }

    SaveFile file{dataFile("Saved.json")};
    // Built anew for each test, as gtest makes one fixture object per test, and const so that
    // later comparisons are with the workout as it was interrupted.
    const ResumeState state = interrupted();
};

// The limit is inclusive: at exactly 1800 seconds the workout is still offered, and one second
// later it is not. Being too old is an ordinary outcome, so nothing may be logged as an error.
TEST_F(SavedWorkout, IsOfferedForHalfAnHour)
{
    state.saveTo(file);
    Clock::advance(1800);
    const auto loaded = ResumeState::loadFrom(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->workout.loggedSets(), state.workout.loggedSets());
    EXPECT_EQ(loaded->totalTimeSpent, 600.25);

    Clock::advance(1);
    EXPECT_FALSE(ResumeState::loadFrom(file));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(SavedWorkout, IsNotOfferedNorStoredTwiceOnceTheHistoryHasIt)
{
    using Saving = WorkoutRoutineResult::Saving;
    state.saveTo(file);
    // Stored with 300 seconds, less than the 600.25 of the state, so that the later copy has time
    // to add.
    ASSERT_EQ(WorkoutRoutineResult::save(state.workout.result(300), state.workout.loggedSets()), Saving::Stored);
    // No time has passed on the clock, so the refusal comes from the history and not from the half
    // hour.
    EXPECT_FALSE(ResumeState::loadFrom(file));

    // Whatever the clock says, the database takes one workout of each identity; a later copy gives it only the time
    // it lacks.
    WorkoutRoutineResult again = state.workout.result(state.totalTimeSpent);
    // A different date must not make it a different workout; the identity alone decides.
    again.createTimestamp = 5;
    // A copy taken before the second save, to compare the list in memory with afterwards.
    std::vector<WorkoutRoutineResult> listed = WorkoutRoutineResult::workoutRoutineResults;
    EXPECT_EQ(WorkoutRoutineResult::save(again, state.workout.loggedSets()), Saving::ToppedUp);
    // The time now equals the stored one and there are no sets to add, so this save changes
    // nothing. The row counts below stay at one workout and one set.
    EXPECT_EQ(WorkoutRoutineResult::save(again, {}), Saving::StoredAlready);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult").toInt(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ExercisePerSetResult").toInt(), 1);
    EXPECT_EQ(sql("SELECT totalTimeSeconds FROM WorkoutRoutineResult").toDouble(), state.totalTimeSpent);
    // The time is the one difference allowed. The date of 5 given above must not have reached the
    // list.
    listed[0].totalTimeSeconds = state.totalTimeSpent;
    EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults, listed);
}

TEST_F(SavedWorkout, OneSavedWithoutAnIdentityGetsTheSameOneWhereverItIsRead)
{
    using Saving = WorkoutRoutineResult::Saving;
    state.saveTo(file);
    // Makes the file look like one written without an identity, so loadFrom has to derive one from
    // what is left.
    file.remove({"workoutIdentity"});
    const auto earlier = ResumeState::loadFrom(file);
    ASSERT_TRUE(earlier);
    EXPECT_FALSE(earlier->workout.identity().isEmpty());
    EXPECT_EQ(ResumeState::loadFrom(file)->workout.identity(), earlier->workout.identity()) << "the same each time";

    // Kept by that version as well, before the state could be removed.
    const QString keptPath = dataFile("PendingWorkouts.json");
    KeptWorkouts kept(keptPath);
    KeptWorkouts::Kept copy{earlier->workout.result(300), earlier->workout.loggedSets()};
    // The kept record loses its identity too. On loading it must get the same one as the state, or
    // the two copies of one workout would be stored as two.
    copy.workout.identity.clear();
    ASSERT_TRUE(kept.keep(copy));
    ASSERT_EQ(kept.load().size(), 1);
    EXPECT_EQ(kept.load()[0].workout.identity, earlier->workout.identity());

    // storeAll returns how many were newly stored: one here, as the history is still empty.
    EXPECT_EQ(
        kept.storeAll([](const KeptWorkouts::Kept& one) { return WorkoutRoutineResult::save(one.workout, one.sets); }),
        1);
    // The copy from the state comes second and meets the identity that the kept copy brought in.
    EXPECT_EQ(WorkoutRoutineResult::save(earlier->workout.result(300), earlier->workout.loggedSets()),
              Saving::StoredAlready);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult").toInt(), 1);
}

TEST_F(SavedWorkout, OneStoredByAVersionWithoutIdentitiesIsStoredOnceFromItsStateAndItsKeptCopy)
{
    using Saving = WorkoutRoutineResult::Saving;
    // That version stored the workout, and was ended before it removed the state and the kept copy.
    state.saveTo(file);
    file.remove({"workoutIdentity"});
    KeptWorkouts kept(dataFile("PendingWorkouts.json"));
    KeptWorkouts::Kept copy{state.workout.result(300), state.workout.loggedSets()};
    copy.workout.identity.clear();
    ASSERT_TRUE(kept.keep(copy));
    ASSERT_EQ(WorkoutRoutineResult::save(copy.workout, copy.sets), Saving::Stored);
    // A second row, without sets, to show what happens where an identity can't be derived.
    ASSERT_EQ(WorkoutRoutineResult::save({.routineID = 5, .title = "no sets"}, {}), Saving::Stored);
    // Takes the table back to a form without identities. Both rows lose theirs, so whatever the
    // mending puts there has to be worked out anew from the stored sets.
    sql("DROP INDEX WorkoutRoutineResultIdentity");
    sql("ALTER TABLE WorkoutRoutineResult DROP COLUMN identity");

    // Has to run before the reads below: they find the workout in the history by the identity that
    // this step restores. A table without the column counts as whole, not as damaged.
    EXPECT_EQ(TrainingDatabase::inspectAndMend().outcome, TrainingDatabase::Inspection::Outcome::Whole);
    EXPECT_FALSE(ResumeState::loadFrom(file)) << "it is stored already";
    // Zero, because the count is of new workouts; the record still leaves the kept file, as the
    // next check shows.
    EXPECT_EQ(
        kept.storeAll([](const KeptWorkouts::Kept& one) { return WorkoutRoutineResult::save(one.workout, one.sets); }),
        0);
    EXPECT_THAT(kept.load(), testing::IsEmpty()) << "found stored already";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult").toInt(), 2);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ExercisePerSetResult").toInt(), int(state.workout.loggedSets().size()));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult WHERE identity IS NULL").toInt(), 1)
        << "one without sets has nothing to derive it from";
}

// Takes six kinds of set through both files. Negative reps are holds in seconds, and -1 means to
// exhaustion, so typing 1 for a hold gives -2: a hold of one second would otherwise read as to
// exhaustion.
TEST_F(SavedWorkout, EveryNumberThePlayerLogsComesBackFromTheStateAndTheKeptFile)
{
    // As an exercise holds them (to exhaustion, a hold, the body's own weight) and as they are typed, at both ends.
    const struct {
        const char* what;
        int startReps;
        int startWeight;
        std::optional<int> typedReps;
        std::optional<int> typedWeight;
        int loggedReps;
        int loggedWeight;
    } kSets[] = {
        {"to exhaustion, body weight", Exercise::kToExhaustion, Exercise::kNoWeight, {}, {}, -1, -1},
        {"a hold of 30 s", -30, Exercise::kNoWeight, {}, {}, -30, -1},
        {"the shortest hold typed", -30, 10, 1, 1, -2, 1},
        {"the longest hold typed", -30, 10, 9999, 9999, -9999, 9999},
        {"one rep typed", 10, 20, 1, 1, 1, 1},
        {"the most reps typed", 10, 20, 9999, 9999, 9999, 9999},
    };
    const auto routine = storedRoutine();
    // An exercise of its own for each, since a set is logged once for each exercise and set number.
    std::vector<Workout::Item> items;
    // Takes the first entries with exercises not yet chosen, up to one for each row of the table.
    // The assertion after the loop guards the pairing by index that follows.
    for (const RoutineEntry& entry : routine->routineBodyPartExercises) {
        if (items.size() < std::size(kSets) && std::ranges::none_of(items, [&](const Workout::Item& item) {
                return item.actionID == entry->exerciseID;
            }))
            items.push_back(Workout::Item::fromEntry(entry).value());
    }
    ASSERT_EQ(items.size(), std::size(kSets));
    for (std::size_t place = 0; const auto& set : kSets) {
        Workout::Item& item = items[place++];
        // Cuts the tie to the stored routine, so the typed numbers change this item and not a
        // routine entry.
        item.routineBodyPartExercise = nullptr;
        item.sets = 2;
        item.reps = set.startReps;
        item.weight = set.startWeight;
    }
    Workout workout({.routineID = routine->ID, .routineBodyPartIndex = 1, .bodyParts = {kBack}}, items);
    // No move is needed between rows: finishing the second set of an exercise brings the workout
    // to the next one, which keeps rows and items in step.
    for (const auto& set : kSets) {
        SCOPED_TRACE(set.what);
        // The numbers are typed again before the second set, so an edit also has to hold on a
        // value already converted: 1 typed on a hold of -2 gives -2 again.
        for (int number = 1; number <= 2; ++number) {
            if (set.typedReps)
                workout.setReps(*set.typedReps);
            if (set.typedWeight)
                workout.setWeight(*set.typedWeight);
            workout.beginSet();
            Clock::advance(40);
            workout.finishSet();
        }
        EXPECT_EQ(workout.loggedSets().back().reps, set.loggedReps);
        EXPECT_EQ(workout.loggedSets().back().weight, set.loggedWeight);
    }
    ASSERT_EQ(workout.loggedSets().size(), 2 * std::size(kSets));
    // The last set ends the workout, so the state is saved before it, as the player saves it after each set.
    Workout going(workout.plan(), workout.items(), workout.loggedSets(), 0, workout.identity());
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces as one between macro arguments.
    ASSERT_TRUE((ResumeState{going, 900}.saveTo(file)));
    const auto resumed = ResumeState::loadFrom(file);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->workout.loggedSets(), workout.loggedSets());

    KeptWorkouts kept(dataFile("PendingWorkouts.json"));
    ASSERT_TRUE(kept.keep({workout.result(900), workout.loggedSets()}));
    ASSERT_EQ(kept.load().size(), 1);
    EXPECT_EQ(kept.load()[0].sets, workout.loggedSets());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

/// A state of three sets over two exercises, damaged one field or one set at a time.
class DamagedSavedWorkout : public SavedWorkout {
protected:
    // Checks with EXPECT, since gtest's fatal assertions return from the function and can't be
    // used in a constructor.
    DamagedSavedWorkout()
    {
        state.saveTo(file);
        three = state;
        three.workout.beginSet();
        // The first set was logged without the clock moving, and each of the next two takes 60
        // seconds. From the first set begun to the last logged makes the 120 seconds expected
        // where the saved time is damaged.
        Clock::advance(60);
        three.workout.finishSet();
        three.workout.beginSet();
        Clock::advance(60);
        three.workout.finishSet();
        EXPECT_EQ(three.workout.loggedSets().size(), 3);
        EXPECT_EQ(three.workout.currentSetsIndex(), 4) << "the first exercise at its fourth set";
    }

    /// The state saved as it is, then damaged by `change` to the saved JSON.
    void saveDamaged(const std::function<void(QJsonObject&)>& change)
    {
        // Clears the file, its copies and the notices of the row before. A copy left over would
        // push the next one to the name with .2, and the check for a single copy would fail.
        QFile::remove(file.path());
        for (const QString& copy : QDir(QFileInfo(file.path()).path()).entryList({"*.damaged*"}))
            QFile::remove(QFileInfo(file.path()).dir().filePath(copy));
        takeDamagedCopiesToTell();
        ASSERT_TRUE(three.saveTo(file));
        QFile stored(file.path());
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        QJsonObject saved = QJsonDocument::fromJson(stored.readAll()).object();
        stored.close();
        change(saved);
        // The very bytes written to the file, so that the copy can be compared with them byte for
        // byte.
        original = QJsonDocument(saved).toJson(QJsonDocument::Compact);
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Reaches the disk when `stored` is closed on leaving the function, which is before the
        // test loads the file.
        stored.write(original);
    }

    /// Makes a change to one field of the record under `key`, or of the list's record at `place`.
    static std::function<void(QJsonObject&)> inRecord(const char* key, int place,
                                                      std::function<void(QJsonObject&)> change)
    {
        // Captures by copy, since the function runs later, inside saveDamaged. `key` is still a
        // pointer, so callers have to pass literals or static names.
        return [=](QJsonObject& saved) {
            if (place < 0) {
                QJsonObject record = saved[key].toObject();
                change(record);
                saved[key] = record;
                return;
            }
            // Qt's toArray and toObject return copies, so the record goes back into the list and
            // the list back under its key; otherwise the change would be lost.
            QJsonArray records = saved[key].toArray();
            QJsonObject record = records[place].toObject();
            change(record);
            records[place] = record;
            saved[key] = records;
        };
    }

    static std::function<void(QJsonObject&)> setTo(const char* key, QJsonValue value)
    {
        // An undefined value removes the key, which lets one table hold both wrong and missing
        // values. The casts give both branches the type void, as the conditional operator needs.
        return [=](QJsonObject& saved) { value.isUndefined() ? void(saved.remove(key)) : void(saved[key] = value); };
    }

    static std::function<void(QJsonObject&)> field(const char* key, int place, const char* name, QJsonValue value)
    {
        // The same for a member inside a record: place -1 means the single record under `key`, as
        // for the plan, and 0 or more an entry of a list.
        return inRecord(key, place, [=](QJsonObject& record) {
            value.isUndefined() ? void(record.remove(name)) : void(record[name] = value);
        });
    }

    /// That the file as it was is kept beside it once, and told.
    void expectACopyTold()
    {
        QFile copy(file.path() + ".damaged");
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << "the original is kept";
        EXPECT_EQ(copy.readAll(), original);
        // Compares the whole list, so a second notice from reading the file twice, by loadFrom and
        // loadToStore, would fail.
        EXPECT_EQ(takeDamagedCopiesToTell(), QStringList{copy.fileName()});
        EXPECT_FALSE(QFile::exists(file.path() + ".damaged.2")) << "one copy, however often it is read";
    }

    // These have to match the keys that saveTo writes. With another name a damage would add a new
    // member and leave the real one whole.
    static inline const char* kPlan = "workoutPlan";
    static inline const char* kItems = "workoutPlanActionItemModelList";
    static inline const char* kSets = "workoutPlanActionSetResultList";

    ResumeState three = state;
    QByteArray original;
};

TEST_F(DamagedSavedWorkout, ADamagedFieldTakesItsFallbackAndTheWorkoutIsOfferedWithAllItsSets)
{
    // Becomes a string wrapped in 50 arrays, put where the plan has a page.
    QJsonValue nested = "page.html";
    for (int level = 0; level < 50; ++level)
        nested = QJsonArray{nested};
    const QList<int> logged = {0, 1, 2};
    const struct {
        const char* what;
        std::function<void(QJsonObject&)> change;
        // Stays at 600.25 unless the row damages the time trained itself, since no other field may
        // disturb it.
        double totalTime;
    } kDamages[] = {
        {"the time of the save is no number", setTo("SaveRoutineStatusDataTimestamp", "x"), 600.25},
        {"the time of the save is missing", setTo("SaveRoutineStatusDataTimestamp", QJsonValue::Undefined), 600.25},
        // Then the time between the first set begun and the last logged.
        {"the time trained is missing", setTo("totalTimeSpent", QJsonValue::Undefined), 120},
        {"the time trained is below zero", setTo("totalTimeSpent", -1), 120},
        {"the time trained is absurd", setTo("totalTimeSpent", 1e300), 120},
        {"the time trained is an emoji", setTo("totalTimeSpent", "💪"), 120},
        {"a plan's page nested 50 deep", field(kPlan, -1, "planDetailDescriptionHtmlFile", nested), 600.25},
        {"a line break inside the key of the day",
         inRecord(kPlan, -1,
                  [](QJsonObject& plan) { plan["routineBody\nPartIndex"] = plan.take("routineBodyPartIndex"); }),
         600.25},
        {"the day an emoji", field(kPlan, -1, "routineBodyPartIndex", "💪"), 600.25},
        {"the plan's rest below zero", field(kPlan, -1, "restingTime", -5), 600.25},
        {"the plan's body parts no list", field(kPlan, -1, "bodyParts", 7), 600.25},
        {"an exercise without its title", field(kItems, 0, "title", QJsonValue::Undefined), 600.25},
        {"an exercise's reps a word", field(kItems, 1, "reps", "twelve"), 600.25},
        {"an exercise's sets absurd", field(kItems, 1, "sets", 2147483647), 600.25},
        {"an exercise's set in progress a word", field(kItems, 1, "currentSetsIndex", "second"), 600.25},
        {"the current exercise out of range", setTo("currentActionIndex", 99), 600.25},
        {"the current exercise a word", setTo("currentActionIndex", "one"), 600.25},
        {"the identity no text", setTo("workoutIdentity", 5), 600.25},
    };
    for (const auto& [what, change, totalTime] : kDamages) {
        SCOPED_TRACE(what);
        saveDamaged(change);
        const auto offered = ResumeState::loadFrom(file);
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->workout.loggedSets(), three.workout.loggedSets());
        EXPECT_EQ(offered->workout.position(), 0) << "where it was, or the first exercise not done";
        // All three sets belong to the first exercise, so it stands at its fourth set whichever
        // field is damaged.
        EXPECT_EQ(offered->workout.currentSetsIndex(), three.workout.currentSetsIndex());
        // A damaged exercise keeps its place in the list; dropping it would shift the positions of
        // those after it.
        EXPECT_EQ(offered->workout.items().size(), three.workout.items().size());
        EXPECT_EQ(offered->workout.plan().routineBodyPartIndex, 1);
        EXPECT_EQ(offered->workout.plan().restingTime, three.workout.plan().restingTime);
        EXPECT_EQ(offered->totalTimeSpent, totalTime);
        EXPECT_TRUE(offered->canGoOn());
        // A workout that can go on can be loaded for storing as well. This second read must not
        // make a second copy.
        ASSERT_TRUE(ResumeState::loadToStore(file));
        expectACopyTold();
        EXPECT_THAT(takeErrors(), Each(StartsWith("LoadRoutineStatusData, read without what is damaged")));
    }
}

TEST_F(DamagedSavedWorkout, ADamagedSetIsLeftOutAloneAndTheRestIsOffered)
{
    const struct {
        const char* what;
        // Most rows hit the set at place 1, between two whole ones, so a reader that stops at the
        // first bad set or drops the list would lose a neighbour. Flipping bit 20 moves the weight
        // by 1048576, far beyond the 9999 typed in the test above, so its size gives it away.
        std::function<void(QJsonObject&)> change;
    } kDamages[] = {
        {"no reps", field(kSets, 1, "reps", QJsonValue::Undefined)},
        {"the set number a word", field(kSets, 1, "setNumber", "second")},
        {"the workout's key out of range", field(kSets, 1, "routineResultID", 1099511627776.0)},
        {"one flipped bit in its weight", field(kSets, 1, "weight", three.workout.loggedSets()[1].weight ^ (1 << 20))},
        {"an exercise not in the catalogue", field(kSets, 1, "exerciseID", 1234)},
        {"no record",
         [](QJsonObject& saved) {
             QJsonArray sets = saved[kSets].toArray();
             // Even the kind of the element is wrong here: a string where a record belongs.
             sets[1] = "set";
             saved[kSets] = sets;
         }},
    };
    for (const auto& [what, change] : kDamages) {
        SCOPED_TRACE(what);
        saveDamaged(change);
        const auto offered = ResumeState::loadFrom(file);
        ASSERT_TRUE(offered);
        const auto& sets = three.workout.loggedSets();
        EXPECT_EQ(offered->workout.loggedSets(), (std::vector{sets[0], sets[2]}));
        EXPECT_EQ(offered->workout.position(), 0);
        expectACopyTold();
        takeErrors();
    }
}

TEST_F(DamagedSavedWorkout, OneThatCannotGoOnIsStoredAsItStoodAndOneWithNothingReadableIsKeptAndTold)
{
    const struct {
        const char* what;
        std::function<void(QJsonObject&)> change;
        // Zero means that loadToStore must give nothing at all; otherwise the sets have to come
        // back complete, though the workout can't go on.
        std::size_t setsStored;
    } kDamages[] = {
        {"the routine a word", field(kPlan, -1, "routineID", "x"), 3},
        {"a routine that names nothing", field(kPlan, -1, "routineID", 29999), 3},
        {"the plan done", field(kPlan, -1, "done", true), 3},
        {"no plan", setTo(kPlan, QJsonValue::Undefined), 3},
        {"no list of exercises", setTo(kItems, "nonsense"), 3},
        {"no exercise that can be read", setTo(kItems, QJsonArray{1, 2}), 3},
        {"nothing that can be read",
         [](QJsonObject& saved) {
             // With no exercises and no list of sets, nothing is left to store.
             saved[kItems] = QJsonArray();
             saved[kSets] = 5;
         },
         0},
    };
    for (const auto& [what, change, setsStored] : kDamages) {
        SCOPED_TRACE(what);
        saveDamaged(change);
        EXPECT_FALSE(ResumeState::loadFrom(file));
        const auto stored = ResumeState::loadToStore(file);
        ASSERT_EQ(stored.has_value(), setsStored > 0);
        if (stored) {
            EXPECT_EQ(stored->workout.loggedSets(), three.workout.loggedSets());
            EXPECT_FALSE(stored->canGoOn());
        }
        // These two rows hold values of the right kind, a number and a boolean, so the file counts
        // as readable and no copy is made. The conversion to std::string makes this compare text
        // and not pointers.
        if (std::string(what) != "a routine that names nothing" && std::string(what) != "the plan done")
            expectACopyTold();
        takeErrors();
    }
}

} // namespace
} // namespace zelmora
