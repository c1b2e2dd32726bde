/*
 * Opens the day's routine of a body part and checks how long its pick of exercises lasts, what its
 * tips open and what its start button trains. The pick is not known beforehand, so the tests
 * compare it with an earlier reading of the screen or with the pool that the exercise manager
 * returns. The routine is reached through the list of body parts, and getting home again means
 * closing both pages.
 */
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "platform/web/WebView.h"
#include "support/AppTest.h"
#include "training/player/WorkoutPlansView.h"
#include "training/routines/BodyPartsWorkoutPlansView.h"

namespace zelmora {
namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::SizeIs;

const QString kShoulder = "Body_Parts_Shoulder";
const QString kBiceps = "Body_Parts_Biceps";

/// Tall enough for the five rows of the biceps.
constexpr QSize kTallWindow{540, 1200};

/// Today's routine of a body part, opened from the list of body parts.
class BodyPartRoutine : public BilingualTest {
protected:
    void SetUp() override
    {
        // Picks are kept in static data that outlives a start, so without this a test would find
        // those of the test before it.
        BodyPartTable::exercisePlansData.clear();
        start(kTallWindow);
    }

    void open(const QString& bodyPart)
    {
        app().tap("bodyPartButtonNew");
        app().tapText(BodyPartTable::getBodyPartName(bodyPart));
    }

    void closeToHome()
    {
        app().tap("bodyPartsWorkoutPlansCloseButton");
        app().tap("closeButton");
    }

    QStringList exercisesShown() { return textsOf("TitleText"); }

    // Gives the whole pool that a pick may draw from, in the language in use, and not the pick
    // itself.
    static QStringList namesOf(const QString& bodyPart, bool withStretches)
    {
        QStringList names;
        for (const Exercise* exercise : ExerciseManager::getBodyPartsExercises(bodyPart, withStretches))
            names += exercise->GetName();
        return names;
    }
};
IN_BOTH_LANGUAGES(BodyPartRoutine);

TEST_P(BodyPartRoutine, APickStaysForTheRunUntilItIsRefreshed)
{
    open(kShoulder);
    EXPECT_EQ(textOf("bodyPartsWorkoutPlansTitle"), BodyPartTable::getBodyPartName(kShoulder));
    const QStringList first = exercisesShown();
    ASSERT_THAT(first, SizeIs(4));
    closeToHome();
    open(kShoulder);
    EXPECT_EQ(exercisesShown(), first);

    QStringList refreshed;
    // A refresh may happen to draw the same exercises again, so it gets up to five attempts and
    // stops at the first different pick. The empty list makes sure that the first attempt takes
    // place.
    for (int attempt = 0; attempt < 5 && (refreshed.isEmpty() || refreshed == first); ++attempt) {
        app().tap("refreshWorkoutPlansExercisesButton");
        refreshed = exercisesShown();
    }
    EXPECT_NE(refreshed, first);
    EXPECT_THAT(refreshed, Each(testing::AnyOfArray(namesOf(kShoulder, false))))
        << "a refresh leaves the stretches out";
    closeToHome();
    open(kShoulder);
    EXPECT_EQ(exercisesShown(), refreshed);

    closeToHome();
    open(kBiceps);
    EXPECT_THAT(exercisesShown(), SizeIs(5));
}

TEST_P(BodyPartRoutine, EachTipOpensItsOwnPageAndATipClosesAnOpenPage)
{
    open(kShoulder);
    const std::pair<const char*, const char*> tips[]{
        {"setsTipsText", "Sets"}, {"repsTipsText", "Reps"}, {"restingTips", "RestingBetweenSets"}};
    for (const auto& [tip, page] : tips) {
        SCOPED_TRACE(tip);
        app().drag({540, 1500}, {540, 300});
        app().tap(tip);
        ASSERT_TRUE(App::webView);
        // The page name is put together from the tip and the language: "Sets" gives Sets_CN.html
        // or Sets_EN.html.
        EXPECT_EQ(App::webView->url(), WebView::packagedPage(page + localized("_CN.html", "_EN.html")));
        EXPECT_FALSE(textOf("webPage").isEmpty());
        app().tap("toolbarCloseButton");
        EXPECT_FALSE(App::webView);
    }

    App::showWebViewWithUrl(WebView::packagedPage(localized("Sets_CN.html", "Sets_EN.html")), false, true, false);
    app().settle();
    // Clicks the tip directly while another page is open; the tip must then close that page and
    // not replace it with its own.
    App::bodyPartsWorkoutPlansView->repsTipsText->click();
    app().settle();
    EXPECT_FALSE(App::webView) << "the open page closes and none opens";
}

TEST_P(BodyPartRoutine, StartTrainsThePickWithTheRestLastChosenForTheBodyPart)
{
    // The key is the routine's ID as text, the same 10003 that the plan carries below, and the 45
    // must turn up there as its resting time.
    services().preferences.setInt("10003", 45);
    open(kShoulder);
    const QStringList pick = exercisesShown();
    app().tap("startButton");

    const Workout* workout = App::gameObjectManager->workoutPlansView->workout();
    ASSERT_TRUE(workout);
    QStringList trained;
    for (const Workout::Item& item : workout->items())
        trained += item.title;
    // The order must match too, not just the set of exercises.
    EXPECT_THAT(trained, ElementsAreArray(pick));
    EXPECT_EQ(std::tie(workout->plan().routineID, workout->plan().routineBodyPartIndex, workout->plan().restingTime),
              std::tuple(10003, 1, 45));
}

} // namespace
} // namespace zelmora
