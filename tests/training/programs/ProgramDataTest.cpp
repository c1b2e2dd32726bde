/*
 * Checks the built-in programs as data and the texts made from them. The first test walks each
 * program day by day, the second builds a small program by hand to fix the end of its page, and
 * the last looks names up by id in two languages.
 */
#include "training/TrainingDataTest.h"
#include "training/programs/data/RecommendProgramData.h"

namespace zelmora {
namespace {

using testing::ElementsAre;

using ProgramData = TrainingDataTest;

TEST_F(ProgramData, TheSixProgramsFillTheirDaysWithCatalogueExercises)
{
    using Summary = std::tuple<int, int, QString>; // The id, the exercises of all days and the time of the first.
    std::vector<Summary> summaries;
    for (const RecommendProgram& program : RecommendProgramData::Data) {
        int exercises = 0;
        // Days count from 1 up to and including RatePerWeek. Each needs a body part, or the
        // program would have an empty day.
        for (int day = 1; day <= program.RatePerWeek; ++day) {
            EXPECT_FALSE(program.bodyPartsOfDay(day).isEmpty());
            exercises += program.exercisesOfDay(day).size();
        }
        // Takes what follows the label, so a text ending in ": 30Min" gives "30Min".
        summaries.emplace_back(program.RoutineID, exercises, program.GetTime().section(": ", 1));
        // The separator belongs between names, so a list ending in it was joined wrongly.
        EXPECT_FALSE(program.GetEquipments().endsWith("、"));
    }
    EXPECT_THAT(summaries,
                ElementsAre(Summary{20002, 15, "30Min"}, Summary{20003, 12, "36Min"}, Summary{20007, 8, "24Min"},
                            Summary{20006, 8, "12Min"}, Summary{20001, 8, "24Min"}, Summary{20004, 30, "40Min"}));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(ProgramData, ThePageNamesEachBodyPartAndPieceOfEquipmentOnce)
{
    // The bench press comes twice, yet the page must name Chest, Barbell and Bench once each.
    const RecommendProgram program{
        .level = RecommendProgram::kHard,
        .NameEN = "Name",
        .DescriptionEN = {"One<br>", "Two"},
        .RateEN = "Daily",
        .Exercises = {{kPlank, -90, 1, 1}, {kBenchPress, 10, 3, 2}, {kBenchPress, 10, 3, 3}}};
    EXPECT_THAT(
        program.GetDescriptionHTML().toStdString(),
        testing::EndsWith("<body>\n<h4 style='text-align: center'>Name</h4><p>One<br></p><p>Two</p>"
                          "<p><b>Estimated time of each training</b>: 2.5Min</p>"
                          "<p><b>Difficulty level</b>: hard</p>"
                          "<p><b>Body Parts</b>: Abs、Chest</p>"
                          "<p><b>Training equipment</b>: Barbell、Bench</p>"
                          "<p><color=brown><b>Frequency Recommendations</b></color>: Daily</p>\n</body>\n</html>"));
}

TEST_F(ProgramData, NamesFollowTheLanguageAndAnUnknownIdIsLogged)
{
    EXPECT_EQ(RecommendProgramData::find(20002)->GetName(true), "Recommend Program: A program for beginners");
    setLanguage(Language::Chinese);
    EXPECT_EQ(RecommendProgramData::GetProgramName(20007), "练出宽阔的肩膀");
    // An unknown id gives an empty name and one logged error, and the two lookups before it log
    // nothing.
    EXPECT_EQ(RecommendProgramData::GetProgramName(20005), "");
    EXPECT_THAT(takeErrors(), ElementsAre("Can't find RecommendProgram: 20005"));
}

} // namespace
} // namespace zelmora
