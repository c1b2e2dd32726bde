/*
 * Turns the records of a workout into JSON and back, from a single list of fields for each record
 * type. The forEachField overloads hand names and fields to a visitor, and encode and decode
 * recurse through them by type, so a field listed once is both written and read. Decoding accepts
 * anything; damage is found by encoding the result again and comparing it with the input. On that
 * check, decodeWhole refuses the whole value, decodeEach gives up single elements and decodeFields
 * single fields.
 */
#include "training/records/RecordJson.h"

#include "platform/Failure.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zelmora {
namespace {

/// The record, whether it is being read or written.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Numbers, flags and text, which a JSON value holds directly. An enum is not among them and would
// need handling of its own before it could be a field.
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::same_as<T, QString>;

// A type without an element_type does not match, rather than failing to compile.
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

// The names are the keys in saved files. A field that is renamed or added here is absent from
// older files, and so counts as damaged when they are read.
void forEachField(Is<WorkoutPlan> auto& plan, auto visit)
{
    visit("routineID", plan.routineID);
    visit("routineBodyPartIndex", plan.routineBodyPartIndex);
    visit("planShortDescription", plan.planShortDescription);
    visit("planDetailDescriptionHtmlFile", plan.planDetailDescriptionHtmlFile);
    visit("bodyParts", plan.bodyParts);
    visit("weightUnit", plan.weightUnit);
    visit("done", plan.done);
    visit("restingTime", plan.restingTime);
}

void forEachField(Is<WorkoutPlanActionItemModel> auto& item, auto visit)
{
    visit("title", item.title);
    visit("bodyPartKey", item.bodyPartKey);
    visit("actionID", item.actionID);
    visit("sets", item.sets);
    visit("reps", item.reps);
    visit("weight", item.weight);
    visit("stretch", item.stretch);
    visit("currentSetsIndex", item.currentSetsIndex);
    visit("done", item.done);
    visit("oneSetLeft", item.oneSetLeft);
    visit("speakStrings", item.speakStrings);
    visit("startTimestamp", item.startTimestamp);
    // The entry is written out in full, not as a reference to the routine's row, so reading it
    // back makes a separate object.
    visit("routineBodyPartExercise", item.routineBodyPartExercise);
}

void forEachField(Is<WorkoutPlanActionSetResult> auto& set, auto visit)
{
    visit("ID", set.ID);
    visit("remoteID", set.remoteID);
    visit("routineResultID", set.routineResultID);
    visit("bodyPartKey", set.bodyPartKey);
    visit("exerciseID", set.exerciseID);
    visit("setNumber", set.setNumber);
    visit("reps", set.reps);
    visit("weight", set.weight);
    visit("weightUnit", set.weightUnit);
    visit("createTimestamp", set.createTimestamp);
}

void forEachField(Is<RoutineBodyPartExercise> auto& entry, auto visit)
{
    visit("ID", entry.ID);
    visit("remoteID", entry.remoteID);
    visit("routineID", entry.routineID);
    visit("routineIndex", entry.routineIndex);
    visit("bodyPart", entry.bodyPart);
    visit("exerciseID", entry.exerciseID);
    visit("sets", entry.sets);
    visit("reps", entry.reps);
    visit("weight", entry.weight);
    visit("selected", entry.selected);
}

void forEachField(Is<SpeakString> auto& tip, auto visit)
{
    visit("speakString", tip.speakString);
    visit("interval", tip.interval);
    visit("showTextViewType", tip.showTextViewType);
    visit("done", tip.done);
}

// The order of the branches matters: a QString is also a range, and would be written as an array
// of characters if Plain were not tested first.
template <class T>
QJsonValue encode(const T& value)
{
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (Shared<T>) {
        // An empty pointer is written as null, which reads back as an empty routine entry, while a
        // missing key is undefined and does not equal null.
        return value ? encode(*value) : QJsonValue::Null;
    } else if constexpr (std::ranges::range<T>) {
        QJsonArray array;
        for (const auto& element : value)
            array += encode(element);
        return array;
    } else {
        QJsonObject object;
        forEachField(value, [&](const char* name, const auto& field) { object[name] = encode(field); });
        return object;
    }
}

/// Lenient: whatever does not fit reads as zero or empty.
template <class T>
T decode(const QJsonValue& json)
{
    T value{};
    if constexpr (Plain<T>) {
        // The conversion is generous: the text "12" read into an int gives 12. It is encoded as a
        // number again, which differs from the text, so the callers' comparison still notices.
        value = json.toVariant().value<T>();
    } else if constexpr (Shared<T>) {
        // Only a routine entry may be absent.
        if (json.isObject() || !std::same_as<T, RoutineEntry>)
            value = std::make_shared<typename T::element_type>(decode<typename T::element_type>(json));
    } else if constexpr (std::ranges::range<T>) {
        // What is not an array gives no elements, and the resulting empty array then differs from
        // the input.
        for (const QJsonValue& element : json.toArray())
            value.push_back(decode<typename T::value_type>(element));
    } else {
        // Indexing a value that is not an object gives undefined, so each field of the record
        // becomes zero or empty.
        forEachField(value, [&]<class Field>(const char* name, Field& field) { field = decode<Field>(json[name]); });
    }
    return value;
}

/// Damage shows in that the value does not give back the JSON it was read from.
template <class T>
T decodeWhole(const QJsonValue& json, const QString& what)
{
    T value = decode<T>(json);
    // A missing field shows too, because its zero is encoded where the input has nothing, and so
    // does an extra key, because the encoded object lacks it.
    if (encode(value) != json)
        throw Failure("The saved workout has a damaged " + what);
    return value;
}

template <class T>
std::vector<std::optional<T>> decodeEach(const QJsonValue& json, const QString& what)
{
    if (!json.isArray())
        throw Failure("The saved workout has a damaged " + what);
    std::vector<std::optional<T>> elements;
    // Each failure is caught within its own round, so the result has the length and order of the
    // input: a good, a damaged and a good element give a value, nothing and a value.
    for (const QJsonValue& element : json.toArray()) {
        try {
            elements.push_back(decodeWhole<T>(element, what));
        } catch (const Failure&) {
            elements.push_back(std::nullopt);
        }
    }
    return elements;
}

/// Each field on its own: one that does not give back its JSON keeps the value it has, and is named in the list.
template <class T>
QStringList decodeFields(const QJsonValue& json, T& record)
{
    QStringList damaged;
    // The value is decoded aside and moved in only after the check, so damage cannot overwrite the
    // fallback. A list is one field here: one damaged element in it makes the whole list keep its
    // fallback. Extra keys of the record itself go unnoticed, unlike in decodeWhole.
    forEachField(record, [&]<class Field>(const char* name, Field& field) {
        const QJsonValue saved = json[name];
        Field value = decode<Field>(saved);
        if (encode(value) == saved)
            field = std::move(value);
        else
            damaged += name;
    });
    return damaged;
}

} // namespace

QStringList readFields(const QJsonValue& json, WorkoutPlan& plan)
{
    return decodeFields(json, plan);
}

QStringList readFields(const QJsonValue& json, WorkoutPlanActionItemModel& item)
{
    return decodeFields(json, item);
}

QJsonValue toJson(const WorkoutPlan& plan)
{
    return encode(plan);
}

QJsonValue toJson(const std::vector<WorkoutPlanActionItemModel>& items)
{
    return encode(items);
}

QJsonValue toJson(const std::vector<WorkoutPlanActionSetResult>& sets)
{
    return encode(sets);
}

WorkoutPlan planFromJson(const QJsonValue& json)
{
    return decodeWhole<WorkoutPlan>(json, "plan");
}

// The list is compared as one value, so a single damaged item fails all of them.
std::vector<WorkoutPlanActionItemModel> itemsFromJson(const QJsonValue& json)
{
    return decodeWhole<std::vector<WorkoutPlanActionItemModel>>(json, "list of exercises");
}

std::vector<WorkoutPlanActionSetResult> setsFromJson(const QJsonValue& json)
{
    return decodeWhole<std::vector<WorkoutPlanActionSetResult>>(json, "list of sets");
}

std::vector<std::optional<WorkoutPlanActionItemModel>> eachItemFromJson(const QJsonValue& json)
{
    return decodeEach<WorkoutPlanActionItemModel>(json, "list of exercises");
}

// This proves only that the types and fields are whole. A set with absurd numbers still passes, so
// KeptWorkouts also asks hasUsableNumbers of each.
std::vector<std::optional<WorkoutPlanActionSetResult>> eachSetFromJson(const QJsonValue& json)
{
    return decodeEach<WorkoutPlanActionSetResult>(json, "list of sets");
}

} // namespace zelmora
