/*
 * Queries the exercise table through the manager's static functions, without starting the app. The
 * expected values come from the real catalogue, so the sizes and ids here change along with its
 * data. Unknown ids are met in three ways, by an empty value, by a default or by a Failure, and
 * the tests pin down which function does what and what it logs. takeLog() returns only the lines
 * since its last call, so the order of the calls between two of them matters.
 */
#include "catalogue/CatalogueTest.h"

#include "catalogue/bodyparts/BodyPartTable.h"

namespace zelmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

using Exercises = CatalogueTest;
using Manager = ExerciseManager;

TEST_F(Exercises, IdZeroStandsForTheExerciseThatPlays)
{
    play(kPlank);
    EXPECT_EQ(Manager::getExerciseName(0), "Plank");
    EXPECT_EQ(Manager::getExerciseWeight(0), Exercise::kNoWeight);
    EXPECT_THROW(Manager::getEquipments(0), Failure);

    // With nothing playing, 0 stays 0. The texts are then empty without a word in the log, whereas
    // the number of repetitions falls back to 10 and is logged.
    play(0);
    EXPECT_EQ(Manager::getExerciseName(0), "");
    EXPECT_EQ(Manager::getExerciseBlog(0), "");
    EXPECT_THAT(Manager::getExerciseVoiceTexts(0), IsEmpty());
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(Manager::getExerciseRepsNum(0), 10);
    EXPECT_THAT(takeLog(), ElementsAre("exerciseDataList Not Contains Action: 0"));
}

TEST_F(Exercises, AnUnknownIdIsLoggedOrFails)
{
    EXPECT_EQ(Manager::getExerciseName(5), "");
    EXPECT_EQ(Manager::getExerciseSetsNum(5), 10);
    EXPECT_EQ(Manager::GetOriginalExerciseID(5), -1);
    EXPECT_THAT(Manager::getExerciseMainMuscles(5), IsEmpty());
    // Each of the four lookups above leaves one line.
    EXPECT_EQ(takeLog(), QStringList(4, "exerciseDataList Not Contains Action: 5"));

    EXPECT_THAT(Manager::GetMuscleExplanationStrings(5), IsEmpty());
    EXPECT_THAT(takeLog(), ElementsAre("GetMuscleExplanationStrings Error, exerciseDataList not contains: 5"));

    // These two have no fallback value and throw.
    EXPECT_THROW(Manager::getExerciseVideo(5), Failure);
    EXPECT_THROW(Manager::getExerciseMuscleTexture(5), Failure);
}

TEST_F(Exercises, TextsGoByTheLanguageAndLinksByTheCountry)
{
    const Exercise& crunches = Manager::exerciseDataList.at(kCrunches);
    // With no tips the comparison below would hold even if they were left out.
    ASSERT_THAT(crunches.TipsCN, Not(IsEmpty()));
    useChinese();
    // A Chinese text with a US country keeps the two settings apart: the page's file name follows
    // the language, the article's address the country.
    App::country = "US";
    EXPECT_EQ(Manager::getExerciseVoiceTexts(kCrunches), crunches.HowToCN + crunches.TipsCN);
    EXPECT_EQ(Manager::getExerciseBlog(kBenchPress), "https://en.wikipedia.org/wiki/Bench_press");
    EXPECT_EQ(Manager::getExerciseTips(kBenchPress), "2567319_CN.html?country=US&hasBlog=1&hasVideo=1");

    App::country = "CN";
    EXPECT_EQ(Manager::getExerciseBlog(kBenchPress), "https://baike.baidu.com/item/%E5%8D%A7%E6%8E%A8");
    // The same exercise has a video under "US", as hasVideo=1 above shows, but none is offered
    // under "CN".
    EXPECT_EQ(Manager::getExerciseVideo(kBenchPress), "");
}

TEST_F(Exercises, RepetitionsReadAsACountAHoldOrExhaustion)
{
    const auto phrases = [] {
        return QStringList{Manager::getExerciseRepString(kCrunches), Manager::getExerciseRepString(kCobraPose),
                           Manager::getExerciseRepString(kPlank)};
    };
    EXPECT_THAT(phrases(), ElementsAre("10 reps each set", "30 seconds each set", "Do it as long time as you can"));
    useChinese();
    EXPECT_THAT(phrases(), ElementsAre("每组10次", "每组30秒", "每组都做到力竭"));
}

TEST_F(Exercises, MusclesLightUpOnTheSideThatWorks)
{
    constexpr int kDonkeyKick = 5722916;
    constexpr int kSplitSquat = 9122707;
    EXPECT_THAT(Manager::getExerciseMainMuscles(5613925),
                ElementsAre("external_oblique_01", "L_internal_oblique", "R_internal_oblique"));
    EXPECT_THAT(Manager::getExerciseMainMuscles(kDonkeyKick), ElementsAre("L_gluteus_maximus", "L_gluteus_minimus"));
    // The size is checked as well, because IsSupersetOf alone would let surplus muscles through.
    EXPECT_THAT(Manager::getExerciseMainMuscles(kSplitSquat),
                AllOf(testing::SizeIs(29), testing::IsSupersetOf({"R_gluteus_maximus", "levator_ani"})));
    EXPECT_THAT(Manager::getExerciseDetailedMuscles(kCobraPose), IsEmpty()) << "its one entry is empty";
}

TEST_F(Exercises, ABodyPartsListLeavesStretchesOutExceptForTheNeck)
{
    // The flag says whether stretches are included: 24 with them and 16 without, so 8 of the
    // abdominal exercises are stretches.
    EXPECT_EQ(Manager::getBodyPartsExercises("Body_Parts_Abs", true).size(), 24);
    EXPECT_EQ(Manager::getBodyPartsExercises("Body_Parts_Abs", false).size(), 16);
    EXPECT_EQ(Manager::getBodyPartsExercises("Body_Parts_Neck", false).size(), 7);
    EXPECT_EQ(Manager::getExerciseIDIndexInBodyParts("Body_Parts_Abs", kPlank), 6);
    // An exercise that is not in the list gets the list's size, 24, which is one past the last
    // index.
    EXPECT_EQ(Manager::getExerciseIDIndexInBodyParts("Body_Parts_Abs", kBenchPress), 24);
    // For this body part the ids come back as an empty list, but asking for the exercises fails.
    EXPECT_THAT(Manager::getBodyPartsExerciseIDs("Body_Parts_PC"), IsEmpty());
    EXPECT_THROW(Manager::getBodyPartsExercises("Body_Parts_PC", true), Failure);
}

TEST_F(Exercises, AreListedByMainMuscleAndByEquipment)
{
    const ExerciseList listed = Manager::getMuscleExerciseList("L_rectus_abdominis");
    // The lists hold iterators into exerciseDataList, hence the comparison with find() and not
    // with an id.
    EXPECT_TRUE(listed.contains(Manager::exerciseDataList.find(kCrunches)));
    EXPECT_FALSE(listed.contains(Manager::exerciseDataList.find(5613925))) << "there it is only a detailed muscle";

    EXPECT_THAT(Manager::getGymEquipmentExercises("hack_squat_machine"),
                ElementsAre(Manager::exerciseDataList.find(2289400), Manager::exerciseDataList.find(22894001)));
}

TEST_F(Exercises, AreFoundByNameOrSearchWords)
{
    // An empty text yields a fixed selection. Case does not matter, and search words count besides
    // the name. The Chinese name finds nothing here because the language is English.
    const std::pair<QString, QList<int>> cases[] = {
        {"", {3722921, 8976391, 6010918}},
        {"ARNOLD", {2228780, 22287801}},
        {"six-pack", {kCrunches}},
        {"阿诺德", {}},
    };
    for (const auto& [text, ids] : cases)
        EXPECT_EQ(Manager::searchExerciseByName(text), ids) << qPrintable(text);

    // The list's filter is wider: it takes both languages and the body part's name.
    const Exercise& plank = Manager::exerciseDataList.at(kPlank);
    EXPECT_TRUE(plank.hasKey("平板"));
    EXPECT_TRUE(plank.hasKey("ABS"));
    EXPECT_FALSE(plank.hasKey("腹肌"));
}

TEST_F(Exercises, ABodyPartsWorkoutIsDrawnOnce)
{
    // The drawn plans are kept in static data, so one left by another test has to go first.
    BodyPartTable::exercisePlansData.clear();
    const QList<int> pick = Manager::getBodyPartsWorkoutPlanExerciseIDs("Body_Parts_Chest", 4);
    EXPECT_THAT(pick,
                AllOf(testing::SizeIs(4), testing::IsSubsetOf(Manager::getBodyPartsExerciseIDs("Body_Parts_Chest"))));
    // The plan already drawn wins over the new count: five are asked for, and the same four come
    // back.
    EXPECT_EQ(Manager::getBodyPartsWorkoutPlanExerciseIDs("Body_Parts_Chest", 5), pick);

    // Two draws are random and could agree by chance. With a draw this long that is practically
    // impossible, which a short one would not ensure.
    EXPECT_NE(Manager::pickExercises("Body_Parts_Chest", 43, true),
              Manager::pickExercises("Body_Parts_Chest", 43, true));
    // A request for more than there is gets what there is, here five of the nine asked for.
    EXPECT_EQ(Manager::pickExercises("Body_Parts_Forearm", 9, true).size(), 5);
    EXPECT_EQ(Manager::pickExercises("Body_Parts_Chest", 43, false).size(), 41);
}

} // namespace
} // namespace zelmora
