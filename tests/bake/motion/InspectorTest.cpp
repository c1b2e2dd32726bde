/*
 * Performs short motion scripts and matches the inspector's faults, joined into one string,
 * against the text expected for each. The scripts extend a standing pose that must itself be free
 * of faults, so what a case reports comes from its own statements. Two further tests cover damage
 * done to a finished clip and the bookkeeping of exemptions. The last one rehearses the real
 * motion sources against the table of exercises.
 */
#include "motion/checks/Inspector.h"

#include "motion/Performing.h"
#include "motion/Rehearsal.h"

#include <gmock/gmock.h>

namespace zelmora::bake {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

std::string faultsOf(const Clip& clip)
{
    // Built on the first call and reused by the later ones, for the same performer that perform()
    // uses.
    static const Inspector inspector(Performer::male());
    return inspector.faultsOf(clip).join('\n').toStdString();
}

TEST(Inspector, FindsEachKindOfFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {"arm.R elbow -20", "range.* elbow.R bends backwards"},
        {"hand flex 110", "range.* wrist.L flexes"},
        {"spine bend 70 hunch 40", "range.* spine bends forward"},
        {"foot.L y -0.03", "floor.* foot.L"},
        {"prop Dumbbell at 1 0 0", "floor.* Dumbbell"},
        {"foot y 0.05; hold Dumbbell", "support"},
        {"key a\nkey b; foot.R z 0.1", "slide.* foot.R"},
        {"prop Barbell at hands\nkey a; hand at 0.2 1.2 0.4\nkey b; hand at 0.3 1.2 0.4", "slide.* along its grip"},
        {"hand.L at 0.2 1.3 0.75", "reach.* hand.L"},
        {"fit pitch until head.y 3", "reach.* a fit"},
        {"prop Barbell at chest 0 0 -0.1", "collision.* Barbell is in the trunk"},
        {"prop Bench", "collision.* Bench is in"},
        {"hand.L at belly 0 0 -0.08", "collision.* hand.L is in the trunk"},
        {"key a\nkey b 0.1; arm out 150", "at 0.2. s upperarm01.. jumps"},
    };
    // The bare base has to be silent, because ContainsRegex below would also accept a fault that
    // the base caused.
    EXPECT_EQ(faultsOf(perform("like standing")), "");
    for (const auto& [statements, fault] : cases)
        EXPECT_THAT(faultsOf(perform(QStringLiteral("like standing\n") + statements)), ContainsRegex(fault));
}

TEST(Inspector, FindsALoopThatDoesNotCloseAndAFigureBehindThePanel)
{
    Clip clip = perform("like standing\nkey a\nkey b; arm out 60");
    // Without its last twelve frames the clip ends before the arms are back where the first frame
    // has them.
    clip.frames.erase(clip.frames.end() - 12, clip.frames.end());
    clip.placement.translation.setY(-0.4f);
    EXPECT_THAT(faultsOf(clip), testing::AllOf(HasSubstr("[loop]"), ContainsRegex("framing.* workout player")));
}

TEST(Inspector, AnExemptionCoversOneCheckAndMustBeNeeded)
{
    EXPECT_EQ(faultsOf(perform("like standing; foot y 0.05; exempt support \"He jumps.\"")), "");
    // A sunken foot is a floor fault, which the support exemption does not cover. That exemption
    // then has nothing to excuse, so it is reported as well.
    EXPECT_THAT(faultsOf(perform("like standing; foot y -0.05; exempt support \"He jumps.\"")),
                testing::AllOf(HasSubstr("[floor]"), HasSubstr("needs no exemption")));
}

TEST(Motions, EveryClipPassesItsChecks)
{
    const MotionBook book = MotionBook::fromSources();
    const std::vector<Exercise> exercises = performedExercises();
    EXPECT_EQ(book.exercises().size(), exercises.size()) << "every exercise has one motion, and no other id has any";

    for (const Rehearsal& rehearsal : rehearse(book, exercises))
        EXPECT_EQ(rehearsal.report().join('\n').toStdString(), "");
}

} // namespace
} // namespace zelmora::bake
