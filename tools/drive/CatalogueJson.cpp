/*
 * Copies the exercise list into JSON, one object per record. The jsonOf overloads build on each
 * other: a record uses those for vectors and rotations, and a rotation extends the one for
 * vectors. Coordinates and the camera's offset pass through decimal() so that widening to double
 * adds no stray digits.
 */
#include "CatalogueJson.h"

#include "catalogue/exercises/ExerciseManager.h"

#include <QJsonObject>

namespace zelmora {
namespace {

/// As the table writes it: -0.4 rather than -0.4000000059604645.
double decimal(float value)
{
    // The text keeps six significant digits, so 0.1234567 comes out as 0.123457. Reading it back
    // gives the double closest to that short decimal.
    return QString::number(value).toDouble();
}

QJsonObject jsonOf(const QVector3D& vector)
{
    return {{"x", decimal(vector.x())}, {"y", decimal(vector.y())}, {"z", decimal(vector.z())}};
}

QJsonObject jsonOf(const QQuaternion& rotation)
{
    // Starts from x, y and z of the vector part and adds the scalar part as w.
    QJsonObject json = jsonOf(rotation.vector());
    json["w"] = decimal(rotation.scalar());
    return json;
}

QJsonObject jsonOf(const Exercise& exercise)
{
    // The list is kept by hand: a field added to Exercise appears in the JSON only once it has a
    // line here. QJsonObject sorts its keys, so the order of these lines does not show in the
    // output. An empty string list becomes an empty array, and its key is still there.
    return {
        {"ExerciseID", exercise.ExerciseID},
        {"bodyPart", exercise.bodyPart},
        {"originalBodyPart", exercise.originalBodyPart},
        {"originalExerciseID", exercise.originalExerciseID},
        {"side", exercise.side},
        {"NameCN", exercise.NameCN},
        {"NameEN", exercise.NameEN},
        {"SearchKey", exercise.SearchKey},
        {"KeyPointsCN", exercise.KeyPointsCN},
        {"KeyPointsEN", exercise.KeyPointsEN},
        {"MainMuscles", QJsonArray::fromStringList(exercise.MainMuscles)},
        {"DetailedMuscles", QJsonArray::fromStringList(exercise.DetailedMuscles)},
        {"Equipments", QJsonArray::fromStringList(exercise.Equipments)},
        {"Difficulty", exercise.Difficulty},
        {"MuscleTexture", exercise.MuscleTexture},
        {"Featured", exercise.Featured},
        {"StartPosCN", QJsonArray::fromStringList(exercise.StartPosCN)},
        {"HowToCN", QJsonArray::fromStringList(exercise.HowToCN)},
        {"TipsCN", QJsonArray::fromStringList(exercise.TipsCN)},
        {"MistakesCN", QJsonArray::fromStringList(exercise.MistakesCN)},
        {"BenefitsCN", QJsonArray::fromStringList(exercise.BenefitsCN)},
        {"StartPosEN", QJsonArray::fromStringList(exercise.StartPosEN)},
        {"HowToEN", QJsonArray::fromStringList(exercise.HowToEN)},
        {"TipsEN", QJsonArray::fromStringList(exercise.TipsEN)},
        {"MistakesEN", QJsonArray::fromStringList(exercise.MistakesEN)},
        {"BenefitsEN", QJsonArray::fromStringList(exercise.BenefitsEN)},
        {"MuscleExplanationCN", QJsonArray::fromStringList(exercise.MuscleExplanationCN)},
        {"MuscleExplanationEN", QJsonArray::fromStringList(exercise.MuscleExplanationEN)},
        {"analyzeCN", QJsonArray::fromStringList(exercise.analyzeCN)},
        {"analyzeEN", QJsonArray::fromStringList(exercise.analyzeEN)},
        {"BlogCN", exercise.BlogCN},
        {"BlogEN", exercise.BlogEN},
        {"VideoCN", exercise.VideoCN},
        {"VideoEN", exercise.VideoEN},
        {"reps", exercise.reps},
        {"sets", exercise.sets},
        {"weight", exercise.weight},
        {"isStatic", exercise.isStatic},
        {"old", exercise.old},
        {"Home", exercise.Home},
        {"warmUp", exercise.warmUp},
        {"stretch", exercise.stretch},
        {"modelVersion", exercise.modelVersion},
        {"CameraOffsetY", decimal(exercise.CameraOffsetY)},
        {"cameraRotate", jsonOf(exercise.cameraRotate)},
        {"cameraPos", jsonOf(exercise.cameraPos)},
        {"likeCount", exercise.likeCount},
        {"dislikeCount", exercise.dislikeCount},
        {"favoriteCount", exercise.favoriteCount},
    };
}

} // namespace

QJsonArray catalogueJson()
{
    QJsonArray records;
    // Reads the list as it stands at the time of the call and does not load it; an empty list
    // gives an empty array. Each object is appended as a single element, so the place in the array
    // is the place in the list.
    for (const Exercise& exercise : ExerciseManager::exerciseDataList)
        records += jsonOf(exercise);
    return records;
}

} // namespace zelmora
