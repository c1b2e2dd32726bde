/*
 * Walks through the muscle page as a user does: a muscle is chosen on the stage, from the list or
 * from an exercise, and then left again. Choosing one isolates it by making the other parts of the
 * model inactive, so the helpers read the active parts to learn what is in sight, and the
 * positions to learn how far the slider has spread them. The way back depends on where the
 * selection came from. A count of 176 active parts means that the whole model is on show again.
 */
#include "explore/camera/CameraRig.h"
#include "explore/human/AnimationManager.h"
#include "explore/muscles/Musculo.h"
#include "platform/stage/Stage.h"
#include "support/AppTest.h"

#include <QSet>

namespace zelmora {
namespace {

using testing::EndsWith;

const StageModel& muscleModel()
{
    return *App::gameObjectManager->musculoRoot;
}

QStringList objectsInSight()
{
    QStringList names;
    for (const StagePart* part : muscleModel().parts()) {
        // Hidden parts stay in the model and are merely inactive, so the list has to be filtered.
        if (part->active())
            names.append(part->objectName());
    }
    return names;
}

std::map<QString, QVector3D> positions()
{
    // Keyed by name, so that two snapshots can be compared as a whole.
    std::map<QString, QVector3D> placed;
    for (const StagePart* part : muscleModel().parts())
        placed[part->objectName()] = part->position();
    return placed;
}

/// Where a finger finds the object on the stage as it is now, looking over the canvas in steps.
std::optional<QPointF> whereToTap(const QString& object)
{
    constexpr int kStep = 24;
    const Stage& stage = *App::gameObjectManager->modelsRoot;
    // The grid has 45 columns and 55 rows, from (0, 200) to (1056, 1496), which ends above the
    // slider at 1656. An object whose visible patch falls between the grid points counts as out of
    // reach.
    for (int y = 200; y < 1500; y += kStep) {
        for (int x = 0; x < 1080; x += kStep) {
            // pick answers with a single part for a point, so an object that lies behind another
            // there is not found.
            if (const StagePart* part = stage.pick(QPointF(x, y)); part && part->objectName() == object)
                return QPointF(x, y);
        }
    }
    return std::nullopt;
}

class MuscleExplorer : public AppTest {
protected:
    static constexpr QPointF kChest{480, 640};
    static constexpr QPointF kUpperBack{560, 620};
    static constexpr double kSliderY = 1656;

    void startOnTheMusclePage()
    {
        start();
        app().tap("muscleButton");
    }

    /// Along the top of the stage, where no muscle lies, so that the drag selects none.
    void lookAtTheBack()
    {
        for (int half = 0; half < 2; ++half)
            app().drag({100, 260}, {640, 260}, 0.3);
    }

    // A tap selects one object, whose name has the prefix of its side. The lists select a muscle
    // by its plain key, which stands for both sides.
    QString selected() const { return App::musculo->currentSelectMuscleObjName; }
};

TEST_F(MuscleExplorer, ATapOnTheChestOrTheUpperBackIsolatesThatMuscle)
{
    startOnTheMusclePage();
    const QStringList whole = objectsInSight();
    EXPECT_EQ(whole.size(), 176);

    app().tap(kChest);
    // Either side will do, so the prefix is left out of the comparison.
    EXPECT_THAT(selected().toStdString(), EndsWith("pectoralis_major"));
    EXPECT_EQ(objectsInSight(), QStringList{selected()});
    EXPECT_EQ(textOf("muscleButtonViewText"), MuscleTable::getMuscleName("pectoralis_major") + " >");
    EXPECT_TRUE(sees("CloseButton") && sees("muscleExercisesButtonViewText"));
    EXPECT_FALSE(sees("homeButton"));

    app().tap("backButtonView");
    // Going back has to restore the same objects in the same order, not merely as many of them.
    EXPECT_EQ(objectsInSight(), whole);
    EXPECT_TRUE(sees("homeButton") && sees("musculoPanelTitleText"));

    lookAtTheBack();
    app().tap(kUpperBack);
    EXPECT_THAT(selected().toStdString(), EndsWith("trapezius"));
    EXPECT_EQ(textOf("muscleButtonViewText"), MuscleTable::getMuscleName("trapezius") + " >");
    app().tap("CloseButton");
    EXPECT_EQ(objectsInSight(), whole);
}

TEST_F(MuscleExplorer, TheSheetOpensTheArticleAndTheExercises)
{
    startOnTheMusclePage();
    app().tap(kChest);
    app().tap("muscleButtonViewText");
    EXPECT_EQ(textOf("toolbarTitle"), "Pectoralis Major");
    EXPECT_THAT(textOf("webPage").toStdString(), testing::HasSubstr("The pectoralis major is the large fan"));
    app().tap("toolbarCloseButton");
    EXPECT_FALSE(sees("webPage"));

    app().tap("muscleExercisesButtonViewText");
    EXPECT_EQ(textOf("title"), "Pectoralis Major - Exercises");
    EXPECT_TRUE(sees("exerciseListRow"));
}

TEST_F(MuscleExplorer, TheListAndAnExerciseEachLeadBackWhereTheyCameFrom)
{
    start();
    app().tap("muscleButtonNew");
    app().tapText(MuscleTable::getMuscleName("latissimus_dorsi"));
    EXPECT_EQ(App::PageIndex, kMusclePage);
    EXPECT_EQ(selected(), "latissimus_dorsi");
    // The plain key selected from the list brings up the objects of both sides.
    EXPECT_THAT(objectsInSight(), testing::UnorderedElementsAre("L_latissimus_dorsi", "R_latissimus_dorsi"));
    app().tap("BackToMuscleListViewButton");
    EXPECT_TRUE(sees("muscleListRow"));
    EXPECT_EQ(objectsInSight().size(), 176);
    app().tap("closeButton");

    app().tap("exerciseButton");
    app().tap(QPointF(480, 660));
    // Kept to show later that the way back leads to this very exercise and not just to its page.
    const QString exercise = textOf("exerciseTitle");
    app().tap("ExerciseMusclesButton");
    app().tap("exerciseMusclesScrollListViewRow");
    EXPECT_EQ(App::PageIndex, kMusclePage);
    EXPECT_EQ(selected(), "pectoralis_major");
    app().tap("BackToExercisePanelButton");
    EXPECT_EQ(App::PageIndex, kExercisePage);
    EXPECT_EQ(textOf("exerciseTitle"), exercise);
    // The exercise went on while the muscle page was open, so coming back does not find the figure
    // idle.
    EXPECT_TRUE(App::animationManager->isAnimating);
    EXPECT_TRUE(sees("NextExerciseButton")) << "the dock came back over the panel";
    EXPECT_FALSE(sees("homeButton"));

    // The selection outlives the panel: once the exercise is left, the way back must not strand the page.
    app().tap("exerciseMusclesScrollListViewRow");
    app().tap("muscleExercisesButtonViewText");
    app().tap("exerciseListRow");
    app().tap("RevertButton");
    // The exercise has been left by now, but its muscle is still selected. The muscle page
    // therefore still offers the way back to a panel that is no longer open.
    app().tap("muscleButton");
    app().tap("BackToExercisePanelButton");
    EXPECT_EQ(App::PageIndex, kExercisePage);
    EXPECT_TRUE(sees("homeButton")) << "neither the panel nor the dock is up";
}

TEST_F(MuscleExplorer, TheSliderBringsTheDeepMusclesIntoReachAndPutsThemBackAtZero)
{
    constexpr auto kDeep = "L_psoas_major";
    startOnTheMusclePage();
    // Serves as the origin from which the offsets are measured and as the state expected at the
    // end.
    const std::map<QString, QVector3D> resting = positions();
    EXPECT_EQ(whereToTap(kDeep), std::nullopt) << "the psoas lies under the belly";

    app().drag({310, kSliderY}, {1060, kSliderY}, 0.3);
    const double spread = App::musculo->musculoSlider->value();
    EXPECT_EQ(spread, App::musculo->musculoSlider->maxValue());
    // Each part moves from its resting place by its table offset, converted into the scene's space
    // and multiplied by the slider's value. At a value of 2, for example, it would stand two
    // converted offsets away.
    for (const auto& [name, offset] : MuscleTable::musculoPos) {
        SCOPED_TRACE(qPrintable(name));
        const QVector3D moved = muscleModel().findPart(name)->position() - resting.at(name);
        EXPECT_NEAR((moved - CameraRig::convertPosition(offset) * float(spread)).length(), 0, 1e-5f);
    }
    EXPECT_TRUE(log().filter("musculoObject can not found").isEmpty());

    // The parts have moved, so the spot has to be searched for again.
    const std::optional<QPointF> deep = whereToTap(kDeep);
    // Ends the test if nothing was found, because an empty optional must not be dereferenced.
    ASSERT_TRUE(deep);
    app().tap(*deep);
    EXPECT_EQ(selected(), kDeep);
    app().tap("backButtonView");

    // The two drags go 1200 units to the left against 750 to the right before, so the slider is
    // sure to meet its lower end.
    app().drag({900, kSliderY}, {300, kSliderY}, 0.3);
    app().drag({700, kSliderY}, {100, kSliderY}, 0.3);
    EXPECT_EQ(App::musculo->musculoSlider->value(), 0);
    // QVector3D compares exactly, so even a small drift left by adding offsets and taking them off
    // again would fail here.
    EXPECT_EQ(positions(), resting);
}

TEST_F(MuscleExplorer, AKeyThatTheTableOrTheModelLacksIsolatesNothingAndEndsNothing)
{
    startOnTheMusclePage();
    // The first key names nothing at all. The second names an object of the model that has no row
    // in the muscle table.
    for (const QString key : {"no_such_muscle", "L_extensor_indicis"}) {
        SCOPED_TRACE(qPrintable(key));
        // Called directly, since neither key can be reached by tapping.
        App::musculo->SelectAMuscle(key);
        app().settle();
        EXPECT_TRUE(objectsInSight().isEmpty());
        // The name of an unknown key is empty, which leaves just the suffix of the button's text.
        EXPECT_EQ(textOf("muscleButtonViewText"), " >");
        app().tap("muscleExercisesButtonViewText");
        EXPECT_EQ(toast(), "There is no associated exercises for this muscle!");
        // The catalogue refuses the look-up of its page, and the button's handler carries on.
        allowFailures();
        app().tap("muscleButtonViewText");
        EXPECT_FALSE(sees("webPage"));
        app().tap("backButtonView");
        // Run for both keys, this also shows that a failed selection leaves the page fit for the
        // next one.
        EXPECT_EQ(objectsInSight().size(), 176);
    }
    // The message names the muscle without its side, since the prefix is dropped before the
    // look-up.
    EXPECT_EQ(log().filter("muscle: extensor_indicis not in musculoInformations").size(), 1);

    // The extensor of the index finger belongs with the rest of the body, which a tap cannot select.
    const StagePart* extensor = muscleModel().findPart("L_extensor_indicis");
    // Ends the test before the tag would be read through a null pointer.
    ASSERT_NE(extensor, nullptr);
    EXPECT_TRUE(extensor->tag.isEmpty());
}

} // namespace
} // namespace zelmora
