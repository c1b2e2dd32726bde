/*
 * Pins the static catalogue: the body-part, equipment, muscle and exercise tables are held against
 * fixed counts, orders and names, and their keys are checked against one another. Most tests read
 * the real tables through static members, while the alias test builds a small index from rows of
 * its own. A look-up that fails shows up either as a logged message, collected with takeLog, or as
 * a thrown Failure. Names depend on the current language, so the tests read the English ones
 * before they call useChinese.
 */
#include "catalogue/CatalogueTest.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/equipment/GymEquipments.h"
#include "catalogue/muscles/MuscleData.h"

namespace zelmora {
namespace {

using Tables = CatalogueTest;

TEST_F(Tables, TheIndexHoldsTheTwelveTablesInOrder)
{
    using Run = std::pair<QString, int>;
    // Run-length encodes the exercise list by body part, so a table that is moved, split or mixed
    // with another changes the result just as a changed row count does.
    std::vector<Run> runs;
    for (const Exercise& exercise : ExerciseManager::exerciseDataList) {
        // remove edits a string in place, so it works on a copy of the const row's key.
        const QString part = QString(exercise.bodyPart).remove("Body_Parts_");
        if (runs.empty() || runs.back().first != part)
            runs.emplace_back(part, 0);
        // A part that returns after another one opens a second run instead of adding to its first.
        ++runs.back().second;
    }
    const std::vector<Run> expected{{"Biceps", 21}, {"Shoulder", 34}, {"Abs", 24},       {"Back", 27},
                                    {"Chest", 43},  {"Forearm", 5},   {"Low_Leg", 5},    {"Upper_Leg", 25},
                                    {"Butt", 10},   {"Triceps", 10},  {"Trapezius", 11}, {"Neck", 7}};
    EXPECT_EQ(runs, expected);
    // Aliases stand in the same list as ordinary rows and count in the runs above, so 17 of the
    // 222 rows are aliases.
    EXPECT_EQ(std::ranges::count_if(ExerciseManager::exerciseDataList, &Exercise::isAlias), 17);
}

TEST_F(Tables, EveryKeyThatAnExerciseNamesExists)
{
    for (const Exercise& exercise : ExerciseManager::exerciseDataList) {
        SCOPED_TRACE(exercise.ExerciseID);
        EXPECT_TRUE(BodyPartTable::body_Parts_Data.contains(exercise.bodyPart));
        EXPECT_NO_THROW(ExerciseManager::getExerciseMainMuscles(exercise.ExerciseID));
        EXPECT_NO_THROW(ExerciseManager::getExerciseDetailedMuscles(exercise.ExerciseID));
        // "None" is the one key that may be absent from the equipment table.
        for (const QString& key : exercise.Equipments)
            EXPECT_TRUE(key == "None" || GymEquipments::equipmentsInformations.contains(key)) << qPrintable(key);
        if (exercise.isAlias()) {
            // An alias carries its source's body part beside its source's ID. Moving the source to
            // another table without updating the alias fails here.
            EXPECT_EQ(exercise.originalBodyPart, ExerciseManager::getExerciseMainBodyPart(exercise.originalExerciseID));
        }
    }
}

TEST_F(Tables, NoTwoMusclesShareAName)
{
    QSet<QString> names;
    for (const Muscle& muscle : MuscleTable::musculoInformations)
        names << muscle.NameCN << muscle.NameEN;
    EXPECT_EQ(MuscleTable::musculoInformations.size(), 91);
    // Chinese and English names share one set, so 91 muscles give 182 entries only if no name
    // repeats within a language or across the two.
    EXPECT_EQ(names.size(), 2 * 91);
}

TEST_F(Tables, OffsetsNameObjectsOfTheMuscleModelAndAreMirrored)
{
    // These two objects have offsets but no row in the muscle table, so objectNames cannot supply
    // them.
    QStringList objects{"L_extensor_indicis", "R_extensor_indicis"};
    for (const Muscle& muscle : MuscleTable::musculoInformations)
        objects += muscle.objectNames();
    for (const auto& [object, offset] : MuscleTable::musculoPos)
        EXPECT_TRUE(objects.contains(object)) << qPrintable(object);

    EXPECT_EQ(MuscleTable::musculoPos.size(), 162);
    EXPECT_EQ(MuscleTable::musculoPos.at("L_deltoit"), QVector3D(-0.414f, 0.128f, 0));
    EXPECT_EQ(MuscleTable::musculoPos.at("R_deltoit"), QVector3D(0.414f, 0.128f, 0));
}

TEST_F(Tables, AnAliasTakesItsSourcesContentButKeepsItsOwnPlace)
{
    // Alias 71 stands before its source 7, so the source has to be found wherever it is in the
    // list. Row 81 names a source 8 that no row has.
    const ExerciseIndex index = buildExerciseIndex(
        {{.ExerciseID = 71, .bodyPart = "Butt", .originalBodyPart = "Back", .originalExerciseID = 7},
         {.ExerciseID = 7,
          .bodyPart = "Back",
          .NameEN = "Bridge",
          .SearchKey = "hips",
          .reps = -30,
          .cameraPos{1, 2, 3}},
         {.ExerciseID = 81, .originalExerciseID = 8}},
        {{.ExerciseID = 7, .KeyPointsEN = "Squeeze", .HowToEN = {"Lift"}, .BenefitsEN = {"Strength"}}});

    // Row 81 is dropped with the log line checked at the end, which leaves two. The assertion also
    // keeps begin() from being read on an empty index.
    ASSERT_EQ(index.size(), 2);
    // Iteration follows the order of the rows and not of the IDs, so 71 comes before 7.
    const Exercise& alias = *index.begin();
    EXPECT_EQ(alias.ExerciseID, 71);
    EXPECT_EQ(alias.bodyPart, "Butt");
    EXPECT_EQ(alias.originalExerciseID, 7);
    EXPECT_EQ(alias.NameEN, "Bridge");
    EXPECT_EQ(alias.reps, -30);
    EXPECT_EQ(alias.HowToEN, QStringList{"Lift"});
    // Joined, the three are empty only if each is: search key, key points and benefits stay with
    // the source.
    EXPECT_EQ(alias.SearchKey + alias.KeyPointsEN + alias.BenefitsEN.join(""), "");
    EXPECT_EQ(alias.cameraPos, QVector3D());
    EXPECT_TRUE(alias.cameraRotate.vector().isNull());
    EXPECT_EQ(takeLog(), QStringList{"ExerciseID: 81, originalExerciseID: 8 Not in exerciseDataList"});
}

TEST_F(Tables, NamesFollowTheLanguage)
{
    EXPECT_EQ(BodyPartTable::getBodyPartName("Body_Parts_Low_Leg"), "Low Leg");
    EXPECT_EQ(BodyPartTable::getBodyPartKey("Upper Leg"), "Body_Parts_Upper_Leg");
    EXPECT_EQ(GymEquipments::GetName("Barbell_Curl"), "Curl Barbell");
    // The L_ or R_ prefix is dropped before the look-up, so one row names both sides.
    EXPECT_EQ(MuscleTable::getMuscleName("L_trapezius"), "Trapezius");
    EXPECT_EQ(MuscleTable::getMuscleName("R_deltoit"), "Deltoid");

    useChinese();
    EXPECT_EQ(BodyPartTable::getBodyPartName("Body_Parts_Low_Leg"), "小腿");
    // Names are matched in the current language, so the English one finds no key any more.
    EXPECT_EQ(BodyPartTable::getBodyPartKey("Upper Leg"), "");
    EXPECT_EQ(GymEquipments::GetName("Barbell_Curl"), "曲杆杠铃");
    EXPECT_EQ(MuscleTable::getMuscleName("trapezius"), "斜方肌");
}

TEST_F(Tables, AnUnknownKeyHasNoNameAndNothingElseCanBeAskedOfIt)
{
    EXPECT_EQ(BodyPartTable::getBodyPartName("Body_Parts_Neck_L"), "");
    EXPECT_EQ(GymEquipments::GetName("barbell"), "");
    EXPECT_EQ(MuscleTable::getMuscleName("L_extensor_indicis"), "");
    EXPECT_THAT(takeLog(), testing::ElementsAre("bodyPartKey: Body_Parts_Neck_L Not int body_Parts_Data",
                                                "equipment: barbell has not definition！",
                                                "muscle: extensor_indicis not in musculoInformations"));

    // Asking for a name answers an unknown key with an empty string and a log line; these two
    // look-ups throw instead.
    EXPECT_THROW(BodyPartTable::getBodyPartRoutineID("Body_Parts_PC"), Failure);
    EXPECT_THROW(MuscleTable::getMuscleInfo("L_extensor_indicis"), Failure);
}

TEST_F(Tables, MusclesAreFoundByNameOrSearchWords)
{
    const std::pair<QString, QStringList> cases[] = {
        {"", {"infraspinatus", "pectoralis_minor", "latissimus_dorsi"}},
        {"BACK", {"latissimus_dorsi", "trapezius"}},
        {"pc", {"ischiocavernosus"}},
        {"deltoid", {"deltoit"}},
        {"斜方肌", {}},
    };
    for (const auto& [text, keys] : cases)
        EXPECT_EQ(MuscleTable::searchMuscleByName(text), keys) << qPrintable(text);

    useChinese();
    // The search words depend on the language too: the same text finds one more muscle than it did
    // in English.
    EXPECT_EQ(MuscleTable::searchMuscleByName("pc"), (QStringList{"ischiocavernosus", "pubococcygeus"}));
}

} // namespace
} // namespace zelmora
