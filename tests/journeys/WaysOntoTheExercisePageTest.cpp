/*
 * Walks a table of routes from the home page to the exercise page and checks that each ends in one
 * of two usable states: the panel of a playing exercise, or the hint over a figure at rest. Short
 * helpers in the fixture do the tapping and are combined into the rows of the table. The test
 * starts the app anew for a row, runs its journey and passes the expected arrival to
 * expectActionable, which also proves that the figure still answers a tap. Which arrival is right
 * turns largely on whether the exercise was left on the way.
 */
#include "support/BrowsingTest.h"
#include "support/ExercisePage.h"

#include "account/AccountView.h"
#include "catalogue/muscles/MuscleTable.h"

#include <functional>

namespace zelmora {
namespace {

/// What a way onto the exercise page must arrive at.
enum class Arrival {
    /// The panel of the exercise that the figure plays.
    Panel,
    /// The hint over a figure at rest.
    Hint,
};

// Serves two pages: on the exercise page a tap here plays a chest exercise, and in the muscle
// explorer it selects the muscle whose exercises are opened next. A new position has to suit both.
const QPointF kChest(500, 640);

class WaysOntoTheExercisePage : public BrowsingTest {
protected:
    /// Every way in ends on a page that offers something to act on, and from there a tap on the figure plays.
    void expectActionable(Arrival arrival)
    {
        // On another page the checks below would mean nothing, so this returns at once. It ends
        // only the helper, not the test, and the loop goes on to the next way.
        ASSERT_EQ(App::PageIndex, kExercisePage);
        EXPECT_FALSE(isExercisePageStranded(app()));
        if (arrival == Arrival::Panel) {
            EXPECT_TRUE(App::animationManager->isAnimating);
            EXPECT_EQ(textOf("exerciseTitle"), nameOf(playing()));
            EXPECT_TRUE(sees("headerTitle"));
            EXPECT_FALSE(sees("TipsTitleText"));
            EXPECT_FALSE(sees("homeButton")) << "the dock lies over the panel's buttons";
            // Leaving the panel brings this arrival to the state in which the other one begins, so
            // the checks after the branch can be shared.
            app().tap("RevertButton");
        } else {
            EXPECT_FALSE(App::animationManager->isAnimating);
            EXPECT_FALSE(sees("headerTitle") || sees("exerciseTitle"));
        }
        EXPECT_TRUE(sees("TipsTitleText") && sees("homeButton"));

        app().tap(kChest);
        EXPECT_TRUE(App::animationManager->isAnimating) << "the figure refused the tap";
        // Looked up in the catalogue rather than fixed: a tap on the chest plays the first
        // exercise listed for that body part, whatever played before.
        EXPECT_EQ(playing(), ExerciseManager::getBodyPartsExerciseIDs("Body_Parts_Chest").first());
        EXPECT_EQ(textOf("exerciseTitle"), nameOf(playing()));
    }

    void playTheChest()
    {
        app().tap("exerciseButton");
        app().tap(kChest);
    }

    /// On the muscle page with the first muscle of the exercise that plays, by way of its panel.
    void openAMuscleOfTheExercise()
    {
        playTheChest();
        app().tap("ExerciseMusclesButton");
        app().tap("exerciseMusclesScrollListViewRow");
    }

    /// From the muscle page, the first exercise of the selected muscle.
    void playAnExerciseOfTheMuscle()
    {
        app().tap("muscleExercisesButtonViewText");
        app().tap("exerciseListRow");
    }

    /// And the way back to that muscle's list, which leaves the exercise, and that list's close button.
    void playAndLeaveAnExerciseOfTheMuscle()
    {
        // Needs the muscle page with a muscle selected and ends there again, so the caller can go
        // on with that page's own back button.
        playAnExerciseOfTheMuscle();
        app().tap("BackToMuscleExerciseListInMusclePanelButton");
        app().tap("closeButton");
    }

    /// In Chinese only: the English tips page names its muscles without links.
    void followTheTipsPagesMuscleLink()
    {
        openExercise(kFly);
        app().tap("exerciseTitle");
        // The row is found by the name that MuscleTable gives, so the exercise opened above must
        // be one whose tips link to this muscle.
        tapRow("link", MuscleTable::getMuscleName("pectoralis_major"));
    }

    void playAnExerciseOfAnEquipment()
    {
        // Passes through two lists, the equipments and then the exercises of one, so a way that
        // comes back from the exercise has two lists to close before it uses the dock.
        app().tap("equipmentsButtonNew");
        app().tap("equipmentListRow");
        app().tap("exerciseListRow");
    }

    void openTheFavorites()
    {
        // The plank is starred so that the list opened at the end has a row to tap. It is left
        // again with RevertButton, so what plays later comes from the favourites and not from this
        // visit.
        App::gameObjectManager->accountView->signIn({.user_id = 42, .nickname = "Lin"});
        openExercise(kPlank);
        app().tap("StarButton");
        app().tap("RevertButton");
        app().tap("accountButton");
        app().tap("starButton");
    }

    // Stops at the routine itself: from here a caller either starts it as a workout or taps one of
    // its exercises.
    void openABodyPartsRoutine()
    {
        app().tap("bodyPartButtonNew");
        app().tap("tileListRow");
    }
};
IN_BOTH_LANGUAGES(WaysOntoTheExercisePage);

// One row of the table. The name labels failures, and the journey must end on the exercise page in
// the state that the arrival names.
struct Way {
    const char* name;
    Arrival arrival;
    /// From the home page of a fresh start, as a person would come there.
    std::function<void()> journey;
    bool needsChineseTips = false;
};

TEST_P(WaysOntoTheExercisePage, EachArrivesAtThePanelOfWhatPlaysOrAtTheHint)
{
    // The journeys capture the fixture and run only in the loop below, so building the table taps
    // nothing.
    const Way ways[] = {
        {"the figure", Arrival::Panel, [this] { playTheChest(); }},
        {"the dock, after leaving an exercise", Arrival::Hint,
         [this] {
             // CloseButton leaves the exercise before the dock is used, so the figure is found at
             // rest.
             playTheChest();
             app().tap("CloseButton");
             app().tap("homeButton");
             app().tap("exerciseButton");
         }},
        {"the two-column page", Arrival::Panel, [this] { openExercise(kPlank); }},
        {"the dock, after going back to the two-column page", Arrival::Hint,
         [this] {
             openExercise(kPlank);
             app().tap("BackToBodyPartAndExerciseListViewButton");
             app().tap("closeButton");
             app().tap("exerciseButton");
         }},
        {"the list of the panel's place text", Arrival::Panel,
         [this] {
             openExercise(kPlank);
             app().tap("exerciseIndexText");
             // Index 1 is the second row, so the list must hold at least two exercises.
             app().tapText(textsOf("exerciseListRow").at(1));
         }},
        {"search", Arrival::Panel,
         [this] {
             search(nameOf(kPlank));
             app().tap("SearchExercise01");
         }},
        {"a searched muscle's exercises", Arrival::Panel,
         [this] {
             search(MuscleTable::getMuscleName("latissimus_dorsi"));
             app().tap("SearchMuscle01");
             playAnExerciseOfTheMuscle();
         }},
        {"the muscle list's exercises", Arrival::Panel,
         [this] {
             app().tap("muscleButtonNew");
             app().tapText(MuscleTable::getMuscleName("latissimus_dorsi"));
             playAnExerciseOfTheMuscle();
         }},
        {"the muscle explorer's exercises", Arrival::Panel,
         [this] {
             app().tap("muscleButton");
             app().tap(kChest);
             playAnExerciseOfTheMuscle();
         }},
        {"back from a muscle of the exercise", Arrival::Panel,
         [this] {
             openAMuscleOfTheExercise();
             app().tap("BackToExercisePanelButton");
         }},
        {"the dock, after leaving a muscle of the exercise", Arrival::Panel,
         [this] {
             // No step here leaves the exercise. It stays up beneath the muscle page and the home
             // page, so the dock leads back to its panel.
             openAMuscleOfTheExercise();
             app().tap("backButtonView");
             app().tap("homeButton");
             app().tap("exerciseButton");
         }},
        {"back from a muscle whose exercise was left on the way", Arrival::Hint,
         [this] {
             // The muscle page was opened from a panel, but a second exercise is played and left
             // on top of it. The back button then has no exercise to show and must land on the
             // hint.
             openAMuscleOfTheExercise();
             playAndLeaveAnExerciseOfTheMuscle();
             app().tap("BackToExercisePanelButton");
         }},
        {"the dock, after a workout begun with an exercise left up beneath", Arrival::Hint,
         [this] {
             // The first three taps leave an exercise up, which the dock alone would return to.
             // Beginning a workout has to end it, so that after the stop the old panel does not
             // come back.
             openAMuscleOfTheExercise();
             app().tap("backButtonView");
             app().tap("homeButton");
             openABodyPartsRoutine();
             app().tap("startButton");
             app().tap("stopButton");
             app().tap("okButton");
             app().tap("exerciseButton");
         }},
        {"an equipment's exercises", Arrival::Panel, [this] { playAnExerciseOfAnEquipment(); }},
        {"the dock, after going back to the equipment", Arrival::Hint,
         [this] {
             playAnExerciseOfAnEquipment();
             app().tap("BackToGymEquipmentExercisesListViewButton");
             app().tap("closeButton");
             app().tap("closeButton");
             app().tap("exerciseButton");
         }},
        {"the favourites", Arrival::Panel,
         [this] {
             openTheFavorites();
             app().tap("exerciseListRow");
         }},
        {"the dock, after going back to the favourites", Arrival::Hint,
         [this] {
             openTheFavorites();
             app().tap("exerciseListRow");
             app().tap("BackToMyFavoriteButton");
             app().tap("closeButton");
             app().tap("exerciseButton");
         }},
        {"a body part's routine", Arrival::Panel,
         [this] {
             openABodyPartsRoutine();
             app().tap("bodyPartsWorkoutPlansExercisesRow");
         }},
        {"the dock, after going back to the body part's routine", Arrival::Hint,
         [this] {
             openABodyPartsRoutine();
             app().tap("bodyPartsWorkoutPlansExercisesRow");
             app().tap("BackToBodyPartsWorkoutPlansViewButton");
             app().tap("bodyPartsWorkoutPlansCloseButton");
             app().tap("closeButton");
             app().tap("exerciseButton");
         }},
        {"the routine of the panel's body part", Arrival::Panel,
         [this] {
             // Unlike the way before, the routine is opened from a panel, so closing it must
             // uncover a panel again. The check compares the title with whatever plays and does
             // not insist on the plank.
             openExercise(kPlank);
             app().tap("bodyPartTitleText");
             app().tap("bodyPartsWorkoutPlansExercisesRow");
             app().tap("BackToBodyPartsWorkoutPlansViewButton");
             app().tap("bodyPartsWorkoutPlansCloseButton");
         }},
        {"back from the tips page's muscle", Arrival::Panel,
         [this] {
             followTheTipsPagesMuscleLink();
             app().tap("BackToExercisePanelButton");
         },
         true},
        {"back from the tips page's muscle, whose exercise was left on the way", Arrival::Hint,
         [this] {
             followTheTipsPagesMuscleLink();
             app().tap("toolbarCloseButton"); // The tips page stays docked over the muscle's sheet.
             playAndLeaveAnExerciseOfTheMuscle();
             app().tap("BackToExercisePanelButton");
         },
         true},
    };
    // All ways share one test, so each calls start() to shed the page and the exercise of the one
    // before.
    for (const Way& way : ways) {
        if (way.needsChineseTips && GetParam() != Language::Chinese)
            continue;
        SCOPED_TRACE(way.name);
        try {
            start();
            way.journey();
            expectActionable(way.arrival);
        } catch (const Failure& failure) { // A control that should be there is not: the next way is tried still.
            // Records the failure without returning. The trace set above is still in scope here,
            // so the message names the way.
            ADD_FAILURE() << failure.what();
        }
    }
}

} // namespace
} // namespace zelmora
