/*
 * Checks the records of a running workout, which are the plan, its action items and the finished
 * sets, and their way to JSON and back. Items are built from a routine entry or straight from the
 * catalogue. The toJson functions write, and planFromJson, setsFromJson and itemsFromJson read,
 * throwing Failure when the JSON does not fit. An unknown exercise, by contrast, gives no item and
 * a reported error.
 */
#include "platform/Failure.h"
#include "training/TrainingDataTest.h"
#include "training/records/RecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zelmora {
namespace {

using WorkoutRecords = TrainingDataTest;
using Item = WorkoutPlanActionItemModel;

QJsonValue throughText(const QJsonValue& json)
{
    // A JSON document has an array or an object at its top, so the value travels inside an array
    // and is taken out again. Going through text tests what survives being written down, not just
    // what is held in memory.
    return QJsonDocument::fromJson(QJsonDocument(QJsonArray{json}).toJson())[0];
}

TEST_F(WorkoutRecords, TheTitleMarksTheCurrentBodyPartOnlyAmongSeveral)
{
    EXPECT_EQ(WorkoutPlan{.bodyParts = {kChest}}.GetTitle(kBack), "Chest");
    const WorkoutPlan plan{.bodyParts = {kChest, kBack}};
    EXPECT_EQ(plan.GetRawTitle(), "Chest--Back");
    EXPECT_THAT(plan.GetTitle(kBack).toStdString(), testing::MatchesRegex("<font[^>]*>Chest</font>--<b>.*Back.*</b>"));
}

TEST_F(WorkoutRecords, AnItemTakesItsNumbersFromTheEntryAndTheRestFromTheCatalogue)
{
    const RoutineEntry entry = std::make_shared<RoutineBodyPartExercise>(
        RoutineBodyPartExercise{.bodyPart = kBack, .exerciseID = kPlank, .sets = 7, .reps = -45, .weight = 5});
    const Item item = Item::fromEntry(entry).value();
    // The tuple compares the entry as a pointer, so the item must hold the very entry that it was
    // made from.
    EXPECT_EQ(std::tie(item.title, item.bodyPartKey, item.sets, item.reps, item.weight, item.routineBodyPartExercise),
              std::tuple("Plank", kBack, 7, -45, 5, entry));
    EXPECT_FALSE(item.speakStrings.empty());

    entry->exerciseID = 5;
    EXPECT_FALSE(Item::fromEntry(entry));
    EXPECT_THAT(takeErrors(), testing::ElementsAre("exerciseDataList Not Contains Action: 5"));
}

TEST_F(WorkoutRecords, ARunningWorkoutComesBackFromItsJson)
{
    const WorkoutPlan plan{.routineID = 1, .routineBodyPartIndex = 2, .bodyParts = {kChest, kAbs}, .restingTime = 45};
    EXPECT_EQ(planFromJson(throughText(toJson(plan))), plan);
    const std::vector<Set> sets{{.bodyPartKey = kAbs, .exerciseID = kPlank, .reps = -30, .createTimestamp = 1.7e9}};
    EXPECT_EQ(setsFromJson(throughText(toJson(sets))), sets);

    const auto routine = storedRoutine();
    const RoutineEntry entry = routine->addExercise(routine->routineBodyParts[0], kAbs, kPlank);
    std::vector items{Item::fromEntry(entry).value(), Item::fromCatalogue(kBenchPress, kChest).value()};
    items[0].currentSetsIndex = 3;
    items[0].speakStrings.at(0)->done = true;
    const std::vector<Item> restored = itemsFromJson(throughText(toJson(items)));
    ASSERT_EQ(restored.size(), 2);
    EXPECT_EQ(restored[0].currentSetsIndex, 3);
    EXPECT_TRUE(restored[0].speakStrings.at(0)->done);
    // JSON cannot keep a pointer, so the contents are compared here. The item from the catalogue
    // had no entry and must come back without one.
    EXPECT_EQ(*restored[0].routineBodyPartExercise, *entry);
    EXPECT_FALSE(restored[1].routineBodyPartExercise);
}

TEST_F(WorkoutRecords, DamagedJsonIsRefused)
{
    const QJsonObject whole = toJson(std::vector{Item::fromCatalogue(kPlank, kAbs).value()})[0].toObject();
    // Each fault spoils one field of an otherwise valid item. Inserting Undefined removes the key,
    // 1e30 is far beyond the range of an int, and the last two put a null and a number where other
    // kinds of value belong.
    const std::pair<QString, QJsonValue> faults[]{{"sets", QJsonValue::Undefined},
                                                  {"sets", "3"},
                                                  {"sets", 1e30},
                                                  {"speakStrings", QJsonArray{QJsonValue::Null}},
                                                  {"routineBodyPartExercise", 1}};
    for (const auto& [field, value] : faults) {
        QJsonObject item = whole;
        item.insert(field, value);
        EXPECT_THROW(itemsFromJson(QJsonArray{item}), Failure) << field.toStdString();
    }
    EXPECT_THROW(planFromJson(QJsonValue::Undefined), Failure);
    EXPECT_THROW(setsFromJson("sets"), Failure);
}

} // namespace
} // namespace zelmora
