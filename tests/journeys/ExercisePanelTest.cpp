/*
 * Opens exercises from the different pages that lead to the panel and checks that its buttons lead
 * back to where the user came from. The Panel fixture holds the two halves of such a trip:
 * expectRowPlays() enters by a row and leaveBy() goes out again, with the checks that hold for
 * each way. Other tests cover stepping through a body part, packing the panel up, the voice, the
 * muscles and the tips. A last group measures pixels, to make sure that buttons and titles stand
 * out from the machines behind them.
 */
#include "support/BrowsingTest.h"

#include "app/speech/SpeakerManager.h"
#include "catalogue/muscles/MuscleTable.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/process/Services.h"

#include <functional>

namespace zelmora {
namespace {

using testing::HasSubstr;

/// The pixels of a ring about the picture's centre, as many as there are and how many of them fail `isLight`.
std::pair<int, int> ringAboutTheCentre(const QImage& picture, double inner, double outer,
                                       const std::function<bool(QColor)>& isLight)
{
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    int ring = 0;
    int unlit = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Measures from the middle of each pixel. In a picture 4 pixels wide the centre is at
            // 2.0, so pixels 1 and 2 both lie 0.5 away and the ring is symmetrical.
            const double distance = QLineF(centre, QPointF(x + 0.5, y + 0.5)).length();
            if (distance < inner || distance > outer)
                continue;
            ++ring;
            // The predicate's negation adds 1 or 0, so the result counts the failing pixels of the
            // ring.
            unlit += !isLight(picture.pixelColor(x, y));
        }
    }
    return {ring, unlit};
}

class Panel : public BrowsingTest {
protected:
    /// Taps the first row of that name and expects its exercise on the figure and in the panel.
    void expectRowPlays(const QString& row)
    {
        // Read before the tap, since the row leaves the screen together with its page.
        const QString name = textOf(row);
        app().tap(row);
        expectShown(name);
    }

    void expectShown(const QString& name)
    {
        EXPECT_EQ(App::PageIndex, kExercisePage);
        EXPECT_TRUE(App::animationManager->isAnimating);
        EXPECT_EQ(nameOf(playing()), name);
        EXPECT_EQ(textOf("exerciseTitle"), name);
        EXPECT_FALSE(sees("homeButton") || sees("TipsTitleText"));
    }

    // Leaving by any of these buttons must stop the animation, take the panel's titles away and
    // let the screen go to sleep again.
    void leaveBy(const QString& button)
    {
        app().tap(button);
        EXPECT_FALSE(App::animationManager->isAnimating);
        EXPECT_FALSE(sees("exerciseTitle") || sees("headerTitle"));
        EXPECT_FALSE(services().screenLock.isKeptAwake());
    }
};
IN_BOTH_LANGUAGES(Panel);

TEST_P(Panel, LeadsBackToTheTwoColumnPage)
{
    start();
    app().tap("exerciseButtonNew");
    tapBodyPart("Body_Parts_Back");
    const QStringList rows = textsOf("exerciseColumnRow");
    expectRowPlays("exerciseColumnRow");
    // The way back to the list takes the place of the plain close button.
    EXPECT_FALSE(sees("CloseButton"));

    leaveBy("BackToBodyPartAndExerciseListViewButton");
    EXPECT_EQ(textsOf("exerciseColumnRow"), rows);
}

TEST_P(Panel, ClosesToTheRestingFigureAfterASearch)
{
    start();
    search(nameOf(kPlank));
    expectRowPlays("SearchExercise01");
    // A search leaves no list to return to, so the panel offers the close button, which ends at
    // the resting figure with the dock and the tips.
    leaveBy("CloseButton");
    EXPECT_TRUE(sees("homeButton") && sees("TipsTitleText"));
}

TEST_P(Panel, OpensOnATapOnTheFigure)
{
    start();
    app().tap("exerciseButton");
    // This point lies on the figure's chest, so the first chest exercise must start.
    app().tap(QPointF(500, 640));
    expectShown(nameOf(ExerciseManager::getBodyPartsExerciseIDs("Body_Parts_Chest").first()));
    EXPECT_EQ(textOf("exerciseIndexText"), "(1/43)");
    leaveBy("CloseButton");
    EXPECT_TRUE(sees("homeButton") && sees("TipsTitleText"));
}

TEST_P(Panel, LeadsBackToAMusclesExercisesAndItsExplorer)
{
    start();
    search(MuscleTable::getMuscleName("bicep_brachii_long_head"));
    app().tap("SearchMuscle01");
    app().tap("muscleExercisesButtonViewText");
    const QString title = textOf("title");
    EXPECT_EQ(title, MuscleTable::getMuscleName("bicep_brachii_long_head") + localized(" - 健身动作", " - Exercises"));
    expectRowPlays("exerciseListRow");

    leaveBy("BackToMuscleExerciseListInMusclePanelButton");
    // The first step back leads to the muscle's exercise list and the second to the explorer
    // beneath it.
    EXPECT_EQ(textOf("title"), title);
    app().tap("closeButton");
    EXPECT_TRUE(sees("muscleExercisesButtonViewText"));
    EXPECT_FALSE(sees("homeButton")) << "the dock would lie over the muscle's panel";
}

TEST_P(Panel, LeadsBackThroughAnEquipmentsExercisesToTheEquipment)
{
    start();
    app().tap("equipmentsButtonNew");
    app().tap("equipmentListRow");
    const QStringList rows = textsOf("exerciseListRow");
    expectRowPlays("exerciseListRow");

    leaveBy("BackToGymEquipmentExercisesListViewButton");
    EXPECT_EQ(textsOf("exerciseListRow"), rows);
    // The list of exercises was opened from the equipment page, which must be there again once the
    // list is closed.
    app().tap("closeButton");
    EXPECT_TRUE(sees("equipmentListRow"));
}

TEST_P(Panel, LeadsBackThroughABodyPartsRoutineToTheBodyParts)
{
    start();
    app().tap("bodyPartButtonNew");
    tapRow("tileListRow", BodyPartTable::getBodyPartName("Body_Parts_Triceps"));
    expectRowPlays("bodyPartsWorkoutPlansExercisesRow");
    // The exercise has to play as part of the tile's body part, because stepping and counting go
    // by the current body part.
    EXPECT_EQ(App::animationManager->currentBodyPart, "Body_Parts_Triceps");

    leaveBy("BackToBodyPartsWorkoutPlansViewButton");
    app().tap("bodyPartsWorkoutPlansCloseButton");
    EXPECT_TRUE(sees("tileListRow"));
}

TEST_P(Panel, StaysBeneathTheRoutineThatItsBodyPartTitleOpened)
{
    start();
    openExercise(kPlank);
    app().tap("bodyPartTitleText");
    const QString name = textOf("bodyPartsWorkoutPlansExercisesRow");
    expectRowPlays("bodyPartsWorkoutPlansExercisesRow");

    // Tapped without leaveBy(), whose checks expect the exercise to be over. Here the one started
    // from the routine must still be playing once the routine is closed.
    app().tap("BackToBodyPartsWorkoutPlansViewButton");
    app().tap("bodyPartsWorkoutPlansCloseButton");
    expectShown(name);
}

TEST_P(Panel, PreviousAndNextWrapWithinTheBodyPart)
{
    const QList<int> butt = ExerciseManager::getBodyPartsExerciseIDs("Body_Parts_Butt");
    start();
    app().tap("exerciseButtonNew");
    tapBodyPart("Body_Parts_Butt");
    app().tap("exerciseColumnRow");
    EXPECT_EQ(textOf("exerciseIndexText"), "(1/10)");

    // From the first of 10 the previous button goes round to the tenth, and the next button goes
    // from there back to the first.
    app().tap("PreExerciseButton");
    EXPECT_EQ(playing(), butt.last());
    EXPECT_EQ(textOf("exerciseTitle"), nameOf(butt.last()));
    EXPECT_EQ(textOf("exerciseIndexText"), "(10/10)");
    EXPECT_EQ(usageEvents().last(), "运动界面点击下一个动作");

    app().tap("NextExerciseButton");
    EXPECT_EQ(playing(), butt.first());
    EXPECT_EQ(usageEvents().last(), "运动界面点击上一个动作");
    EXPECT_TRUE(sees("BackToBodyPartAndExerciseListViewButton"));
}

TEST_P(Panel, AnAliasCountsAndStepsInItsOwnBodyPart)
{
    constexpr int kSquatsForTheButt = 98548741;
    const QList<int> butt = ExerciseManager::getBodyPartsExerciseIDs("Body_Parts_Butt");
    // The place counts from 0 and the panel's text from 1, so an alias at place 3 reads (4/10).
    const qsizetype place = butt.indexOf(kSquatsForTheButt);
    start();
    app().tap("exerciseButtonNew");
    tapBodyPart("Body_Parts_Butt");
    tapExercise(nameOf(kSquatsForTheButt));
    EXPECT_EQ(textOf("exerciseIndexText"), concatenated('(', place + 1, "/10)"));
    EXPECT_EQ(textOf("bodyPartTitleText"), BodyPartTable::getBodyPartName("Body_Parts_Butt") + " >");
    app().tap("NextExerciseButton");
    // The following exercise comes from the butt's own list, so the alias must not step through
    // the body part of its source. The alias may not be the last of the list, or at() would be out
    // of range.
    EXPECT_EQ(playing(), butt.at(place + 1));
}

TEST_P(Panel, ThePlaceTextListsTheBodyPartFromTheExerciseShown)
{
    constexpr int kBenchPress = 2567319;
    start();
    openExercise(kBenchPress);
    // Three steps move away from the exercise opened first, so that the list can be seen to begin
    // at the one now playing.
    for (int step = 0; step < 3; ++step)
        app().tap("NextExerciseButton");
    app().tap("exerciseIndexText");
    EXPECT_EQ(textOf("title"),
              BodyPartTable::getBodyPartName("Body_Parts_Chest") + localized("健身动作", " Exercises"));
    EXPECT_EQ(textOf("exerciseListRow"), nameOf(playing()));

    // The third row, two below the exercise shown, so that tapping it really changes what plays.
    const QString other = textsOf("exerciseListRow").at(2);
    app().tapText(other);
    expectShown(other);
    EXPECT_TRUE(sees("CloseButton"));
}

TEST_P(Panel, PacksUpAndStaysSoForTheNextExercise)
{
    start();
    openExercise(kPlank);
    EXPECT_FALSE(sees("ExpandButton"));
    app().tap("PackUpButton");
    EXPECT_FALSE(sees("exerciseTitle") || App::isExercisePanelViewShow);

    // The way back stays in reach while the panel is packed up, and the packed state must outlive
    // the page change and the start of another exercise.
    app().tap("BackToBodyPartAndExerciseListViewButton");
    app().tap("exerciseColumnRow");
    EXPECT_FALSE(sees("exerciseTitle"));
    app().tap("ExpandButton");
    EXPECT_TRUE(sees("exerciseTitle") && App::isExercisePanelViewShow);
    EXPECT_FALSE(sees("ExpandButton"));
}

TEST_P(Panel, ItsHeaderButtonsStandOnALightGroundOverADarkMachine)
{
    constexpr int kCableCurls = 1172908;
    start();
    search(nameOf(kCableCurls));
    app().tap("SearchExercise01");
    app().tap("PackUpButton");

    // The machine's dark upright runs behind the close button; around its glyph every pixel must still be light.
    const QImage button = pictureOf("CloseButton");
    // On a square picture of 100 pixels the ring lies 28 to 36 pixels from the centre, about 1600
    // pixels. value() is the brightest channel, which must reach 200 of 255.
    const auto [ring, dark] = ringAboutTheCentre(button, 0.28 * button.width(), 0.36 * button.width(),
                                                 [](QColor pixel) { return pixel.value() >= 200; });
    // An empty ring would have no dark pixels either, so the ring's size is checked too.
    EXPECT_GT(ring, 100);
    EXPECT_EQ(dark, 0);
}

// Dark frames pass behind it: the Smith machine's upright, the uprights of a power tower, a wall. They once took
// letters away.
TEST_P(Panel, ItsTitleReadsOverDarkMachinesAsOverTheBareStage)
{
    constexpr int kSuperman = 3253599;
    const int kOverDarkFrames[] = {8020129, 7112871, 3234793, 6999786};
    constexpr int kMoments = 3;
    start();
    openExercise(kSuperman);
    // The reference picture. The title must read the same for all these exercises, as the pictures
    // are later compared pixel by pixel.
    const QImage bare = pictureOf("headerTitle");

    // Around the letters, well within the rounded ends of their ground.
    QRect letters;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            if (bare.pixelColor(x, y).value() < 100)
                letters |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(letters.isEmpty());
    // Widened by 4 pixels at the sides and 2 above and below, then cut to the picture so that
    // pixel() is never asked for a point outside it.
    const QRect ground = letters.adjusted(-4, -2, 4, 2) & bare.rect();
    for (const int exerciseID : kOverDarkFrames) {
        App::animationManager->playActionByID(exerciseID, false, "");
        // Several moments are sampled, as the frames behind the title change while the exercise
        // plays.
        for (int moment = 0; moment < kMoments; ++moment) {
            app().wait(0.6);
            const QImage overMachine = pictureOf("headerTitle");
            // The loops below use coordinates of the first picture, so both must have the same
            // size before any pixel is read.
            ASSERT_EQ(overMachine.size(), bare.size());
            int largest = 0;
            for (int y = ground.top(); y <= ground.bottom(); ++y) {
                for (int x = ground.left(); x <= ground.right(); ++x) {
                    const QRgb one = bare.pixel(x, y);
                    const QRgb other = overMachine.pixel(x, y);
                    // Keeps the largest difference in any one channel. For (200, 200, 200) against
                    // (190, 205, 150) that is 50, which is over the limit of 40.
                    largest = std::max({largest, std::abs(qRed(one) - qRed(other)),
                                        std::abs(qGreen(one) - qGreen(other)), std::abs(qBlue(one) - qBlue(other))});
                }
            }
            EXPECT_LE(largest, 40) << nameOf(exerciseID).toStdString() << " at moment " << moment;
        }
    }
}

// The cable's pulley is as amber as the button and stands right behind it.
TEST_P(Panel, ItsMusclesButtonIsRingedInWhiteOverAnAmberPulley)
{
    constexpr int kCableSideRaise = 2263412;
    start();
    openExercise(kCableSideRaise);
    const QImage button = pictureOf("ExerciseMusclesButton");
    // In canvas units: the amber disc reaches 38 from the centre, and its white ground 46.
    const double scale = button.width() / app().findByName("ExerciseMusclesButton")->rect.width();
    // The ring from 41 to 44 keeps 3 units away from the disc's edge at 38 and 2 from the ground's
    // edge at 46, so that smoothed edges do not count.
    const auto [ring, coloured] = ringAboutTheCentre(button, 41 * scale, 44 * scale, [](QColor pixel) {
        // Tests the weakest channel, because amber has a bright red but little blue: (255, 190, 0)
        // would pass by its brightest channel and fails by its weakest.
        return std::min({pixel.red(), pixel.green(), pixel.blue()}) >= 200;
    });
    EXPECT_GT(ring, 50);
    EXPECT_EQ(coloured, 0);
}

TEST_P(Panel, TheVoiceModeOutlastsTheExerciseAndIsCaptioned)
{
    const QString firstText = ExerciseManager::getExerciseVoiceTexts(kPlank).first();
    start();
    openExercise(kPlank);
    app().tap("exerciseVoiceExplainButton");
    app().wait(0.5);
    EXPECT_EQ(textOf("speakerTextViewTop"), firstText);

    app().tap("BackToBodyPartAndExerciseListViewButton");
    // Leaving silences the speaker but keeps the mode on, so the next exercise begins to speak and
    // show its caption without another tap.
    EXPECT_TRUE(App::speakerManager->speakerStopped);
    tapExercise(nameOf(kPlank));
    app().wait(0.2);
    EXPECT_EQ(textOf("speakerTextViewTop"), firstText);

    app().tap("exerciseVoiceExplainButton");
    EXPECT_FALSE(sees("speakerTextViewTop"));
    // With the mode switched off, moving on to another exercise must not start the speaker.
    app().tap("NextExerciseButton");
    EXPECT_TRUE(App::speakerManager->speakerStopped);
}

TEST_P(Panel, OffersOnlyWhatTheExerciseHas)
{
    constexpr int kWithoutTexts = 8976391;
    constexpr int kWithoutMuscles = 8518838;
    start();
    // Refers to the one list of the panel throughout, to tell whether it is open after each step.
    const auto& muscles = *App::gameObjectManager->exercisePanel->exerciseMusclesScrollListView;
    openExercise(kWithoutTexts);
    EXPECT_FALSE(sees("exerciseVoiceExplainButton"));
    app().tap("ExerciseMusclesButton");
    EXPECT_TRUE(muscles.active());
    // The list belongs to the exercise shown and must close when another takes its place.
    app().tap("NextExerciseButton");
    EXPECT_FALSE(muscles.active());

    app().tap("RevertButton");
    app().tap("homeButton");
    openExercise(kWithoutMuscles);
    // Without any muscles the button answers with a toast, and the list must stay closed.
    app().tap("ExerciseMusclesButton");
    EXPECT_EQ(toast(), localized("没有关联的肌肉", "No Targeting Muscles"));
    EXPECT_FALSE(muscles.active());
}

TEST_P(Panel, TheNameOpensTheTipsWhichLeaveWithTheExercise)
{
    start();
    openExercise(kPlank);
    app().tap("exerciseTitle");
    EXPECT_TRUE(App::isBottomWebviewShow);
    // The page may hold more than the tips, so the first of them need only be contained in its
    // text.
    EXPECT_THAT(textOf("webPage").toStdString(),
                HasSubstr(ExerciseManager::getExerciseHowToTexts(kPlank).first().toStdString()));
    // The tips must leave together with the exercise they describe, without being closed first.
    leaveBy("BackToBodyPartAndExerciseListViewButton");
    EXPECT_FALSE(sees("webPage"));
}

} // namespace
} // namespace zelmora
