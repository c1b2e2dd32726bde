/*
 * Follows an exercise from its choice to the figure performing it: a tap or playActionByID picks
 * the clip, its controller is loaded on demand, the animator blends into it, the props follow and
 * the muscle texture is fetched and cached. settle lets pending loads and motion finish, so the
 * tests that leave it out look at work still under way. Leaving through the panel clears the clip,
 * the props and the muscle texture. The parameterised suite at the end damages one model file per
 * case and walks through the app around it.
 */
#include "app/GlobalDataManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/stage/Animator.h"
#include "platform/stage/Stage.h"
#include "support/AppTest.h"
#include "support/AssetFolder.h"

namespace zelmora {
namespace {

using testing::Contains;
using testing::UnorderedElementsAreArray;

// These IDs are tied to the catalogue's content: the tests count on the props, controllers and
// textures that belong to them.
constexpr int kDumbbellFly = 2662840;
constexpr int kSeatedShoulderPress = 9055007;
constexpr int kCrunches = 5749878;
/// Squats, listed again under the buttocks.
constexpr int kSquatsForTheButt = 98548741;

const QString kTextureFolder = "QuarbitManMuscleTexture/";

Figure& figure()
{
    return *App::gameObjectManager->modelNewGEO;
}

Animator& animator()
{
    return *App::gameObjectManager->animator;
}

QStringList propsShown()
{
    // One entry per prop shown, so a pair of dumbbells gives the same name twice.
    QStringList names;
    for (const StagePart* prop : figure().props())
        names.append(prop->objectName());
    return names;
}

QStringList loadedControllers()
{
    QStringList names;
    for (const ModelAsset* controller : App::gameObjectManager->animatorControllers) {
        // Standing in the list does not mean being loaded: a controller has its place there before
        // its file is read.
        if (controller->isLoaded())
            names.append(controller->objectName());
    }
    return names;
}

QString textureAddress(int exerciseID)
{
    // Serves as the key of the texture cache and, with ".png" added, as the path of the image
    // file.
    return kTextureFolder + ExerciseManager::getExerciseMuscleTexture(exerciseID);
}

class Playback : public AppTest {
protected:
    /// Turns the camera half a turn, to look at the figure's back.
    void lookAtTheBack()
    {
        // A drag of 540 units, half the canvas wide, is a quarter turn, so two of them make the
        // half turn.
        for (int half = 0; half < 2; ++half)
            app().drag({200, 1200}, {740, 1200}, 0.3);
    }

    void play(int exerciseID)
    {
        App::animationManager->playActionByID(exerciseID, false, "");
        app().settle();
    }

    /// As the panel's exit does.
    void leave()
    {
        App::gameObjectManager->exercisePanel->onRevertButton(true);
        app().settle();
    }

    const Picture& material() { return *App::gameObjectManager->QuarbitManBodyMTL; }
    // Copies that share one image have the same cacheKey, while an image loaded separately does
    // not, even with equal pixels. This asks whether it is the very same picture, without
    // comparing pixels.
    bool wearsPlainTexture() { return figure().texture().cacheKey() == figure().asset->file().texture.cacheKey(); }
    const QImage& cached(int exerciseID)
    {
        // The method returns a reference, so a miss needs an image that outlives the call. Being
        // null, it lets callers test for a miss with isNull. constFind adds no entry for the
        // address.
        static const QImage none;
        const auto texture = GlobalDataManager::quarbitManMuscleTextureDict.constFind(textureAddress(exerciseID));
        return texture == GlobalDataManager::quarbitManMuscleTextureDict.cend() ? none : *texture;
    }
};

TEST_F(Playback, ATapOnEachBodyPartFromTheFrontOrTheBackPlaysItsFirstExercise)
{
    struct Tap {
        bool fromBehind;
        QPointF point;
        const char* bodyPart;
    };
    // Canvas units, on the figure as the start pose shows it at 9:16.
    const Tap taps[] = {
        {false, {540, 570}, "Body_Parts_Neck"},       {false, {480, 660}, "Body_Parts_Chest"},
        {false, {540, 800}, "Body_Parts_Abs"},        {false, {400, 620}, "Body_Parts_Shoulder"},
        {false, {390, 720}, "Body_Parts_Biceps"},     {false, {300, 900}, "Body_Parts_Forearm"},
        {false, {470, 1140}, "Body_Parts_Upper_Leg"}, {false, {470, 1300}, "Body_Parts_Low_Leg"},
        {true, {540, 650}, "Body_Parts_Trapezius"},   {true, {440, 780}, "Body_Parts_Back"},
        {true, {490, 1000}, "Body_Parts_Butt"},       {true, {390, 720}, "Body_Parts_Triceps"},
        {true, {470, 1140}, "Body_Parts_Upper_Leg"},  {true, {470, 1300}, "Body_Parts_Low_Leg"},
    };
    start();
    app().tap("exerciseButton");
    for (const auto& [fromBehind, point, bodyPart] : taps) {
        SCOPED_TRACE(bodyPart);
        // Closing an exercise brings the camera back to its start pose, so each tap from behind
        // has to turn it anew.
        if (fromBehind)
            lookAtTheBack();
        app().tap(point);
        const int first = ExerciseManager::getBodyPartsExerciseIDs(bodyPart).first();
        EXPECT_EQ(App::animationManager->currentBodyPart, bodyPart);
        EXPECT_EQ(App::animationManager->currentExerciseID, first);
        EXPECT_EQ(textOf("exerciseTitle"), ExerciseManager::getExerciseName(first));
        // Ends the exercise, so that the next tap meets the figure standing in its start pose.
        app().tap("CloseButton");
    }
}

TEST_F(Playback, LoadsEachControllerWhenItIsFirstNeeded)
{
    start();
    app().tap("exerciseButton");
    EXPECT_THAT(loadedControllers(), testing::IsEmpty());

    play(kDumbbellFly);
    EXPECT_EQ(loadedControllers(), QStringList{"Body_Parts_Chest"});
    EXPECT_EQ(animator().currentState(), QString::number(kDumbbellFly));

    // An alias plays its source's clip, from its source's controller.
    play(kSquatsForTheButt);
    // The chest's controller stays loaded when another comes into use. The order of the two does
    // not matter here.
    EXPECT_THAT(loadedControllers(), UnorderedElementsAreArray({"Body_Parts_Chest", "Body_Parts_Upper_Leg"}));
    EXPECT_EQ(animator().controller()->objectName(), "Body_Parts_Upper_Leg");
    // An alias's ID is its source's with one digit appended, so 98548741 / 10 gives 9854874, the
    // state of the source's clip.
    EXPECT_EQ(animator().currentState(), QString::number(kSquatsForTheButt / 10));
}

TEST_F(Playback, ShowsExactlyThePropsOfTheClipThatPlays)
{
    start();
    app().tap("exerciseButton");
    play(kDumbbellFly);
    EXPECT_THAT(propsShown(), UnorderedElementsAreArray({"Bench", "Dumbbell", "Dumbbell"}));
    play(kSeatedShoulderPress);
    EXPECT_THAT(propsShown(), UnorderedElementsAreArray({"seat101", "Dumbbell", "Dumbbell"}));
    play(kCrunches);
    // The dumbbells of the clip before have to be gone; whatever else the crunches use is left
    // open.
    EXPECT_THAT(propsShown(), testing::Not(Contains("Dumbbell")));

    leave();
    EXPECT_EQ(animator().currentState(), QString());
    EXPECT_THAT(propsShown(), testing::IsEmpty());
}

TEST_F(Playback, BlendsIntoTheNextClipWithoutAJump)
{
    constexpr double kFrameSeconds = 1.0 / 60;
    start();
    app().tap("exerciseButton");
    play(kDumbbellFly); // Its controller is loaded from here on.
    leave();

    const QVector3D standing = figure().jointPosition("head");
    // Calls the manager directly, because the settle in play would run the blend to its end before
    // a step could be measured.
    App::animationManager->playActionByID(kDumbbellFly, false, "");
    float largestStep = 0;
    QVector3D head = standing;
    for (int frame = 0; frame < 30; ++frame) {
        // The clock moves before the tick, so that each frame is drawn for the new time. Thirty
        // frames make half a second.
        Clock::advance(kFrameSeconds);
        frameLoop().tick();
        largestStep = std::max(largestStep, (figure().jointPosition("head") - head).length());
        head = figure().jointPosition("head");
    }
    const float wholeWay = (head - standing).length();
    EXPECT_GT(wholeWay, 0.5f) << "the figure has not lain down on the bench";
    // No single frame may cover a fifth of the way: if the head travels 1.0 in all, each step has
    // to stay under 0.2. A jump would cover nearly all of it in one frame.
    EXPECT_LT(largestStep, wholeWay / 5) << "the figure jumped into the clip";
}

TEST_F(Playback, AMuscleTextureIsTakenFromTheCacheAtOnce)
{
    start();
    app().tap("exerciseButton");
    play(kDumbbellFly);
    play(kCrunches);
    // Null images share the cacheKey 0, so the keys below mean something only if the cached image
    // exists.
    ASSERT_FALSE(cached(kDumbbellFly).isNull());

    App::animationManager->playActionByID(kDumbbellFly, false, "");
    // There is no settle in between: the cached texture has to be on the figure by the time
    // playActionByID returns.
    EXPECT_EQ(material().texture().cacheKey(), cached(kDumbbellFly).cacheKey());
}

TEST_F(Playback, ALateMuscleTextureOnlyFillsTheCache)
{
    // If the two exercises shared a texture, the comparison below could not tell whose is worn.
    ASSERT_NE(ExerciseManager::getExerciseMuscleTexture(kDumbbellFly),
              ExerciseManager::getExerciseMuscleTexture(kCrunches));
    start();
    app().tap("exerciseButton");

    // Puts the crunches' texture into the cache, so that it is at hand later while the fly's still
    // has to be read.
    play(kCrunches);
    leave();

    // The fly's texture is still being read when the crunches take theirs from the cache.
    App::animationManager->playActionByID(kDumbbellFly, false, "");
    App::animationManager->playActionByID(kCrunches, false, "");
    app().settle();
    EXPECT_EQ(material().texture().cacheKey(), cached(kCrunches).cacheKey());
    // The fly's texture arrived after its exercise had been replaced, yet it was kept for the next
    // time.
    EXPECT_FALSE(cached(kDumbbellFly).isNull());

    App::animationManager->playActionByID(kSeatedShoulderPress, false, "");
    // Leaves while the press's texture is still loading. Its late arrival has to reach the cache
    // without replacing the plain texture on the figure.
    leave();
    EXPECT_TRUE(wearsPlainTexture());
    EXPECT_FALSE(cached(kSeatedShoulderPress).isNull());
}

TEST_F(Playback, AMuscleTextureThatCannotBeLoadedLeavesThePlainOneAndIsTriedAgain)
{
    AssetFolder assets;
    const QString file = textureAddress(kDumbbellFly) + ".png";
    // The file is damaged before the app starts, so that even the first read meets the damaged
    // copy.
    assets.garble(file);
    start();
    app().tap("exerciseButton");

    play(kDumbbellFly);
    EXPECT_TRUE(wearsPlainTexture());
    EXPECT_TRUE(cached(kDumbbellFly).isNull());
    EXPECT_EQ(log().filter("Cannot load the image " + assets.filePath(file)).size(), 1);

    leave();
    play(kDumbbellFly);
    // A second message means that the file was read again and that no failed result was kept in
    // the cache.
    EXPECT_EQ(log().filter("Cannot load the image " + assets.filePath(file)).size(), 2)
        << "a failed load is not remembered";
}

/// A model or clip file that is missing or damaged says so once, by name, and the rest of the app carries on.
class DamagedModel : public AppTest,
                     public testing::WithParamInterface<std::pair<const char*, void (*)(AssetFolder&)>> {
protected:
    // Rows share one control name, so the text decides which is tapped. The return ends the search
    // at the first match. FAIL marks the test as failed but leaves only this helper, so the
    // calling test runs on.
    void tapRow(const QString& rowName, const QString& text)
    {
        for (const SeenControl& control : app().screen()) {
            if (control.name == rowName && control.text == text)
                return app().tap(control.touchPoint);
        }
        FAIL() << "No " << rowName.toStdString() << " shows " << text.toStdString();
    }
};

// The unary plus turns each lambda into a plain function pointer, the type that the parameter pair
// holds. The damage ranges from cut short, garbled and emptied to removed. The last lambda names a
// case after its file without folder and extension, so "models/human.glb" becomes "human".
INSTANTIATE_TEST_SUITE_P(
    , DamagedModel,
    testing::Values(
        std::pair{"models/human.glb", +[](AssetFolder& assets) { assets.truncate("models/human.glb", 300000); }},
        std::pair{"models/equipment.glb", +[](AssetFolder& assets) { assets.garble("models/equipment.glb"); }},
        std::pair{"models/muscles.glb", +[](AssetFolder& assets) { assets.truncate("models/muscles.glb", 0); }},
        std::pair{"controllers/Body_Parts_Chest.glb",
                  +[](AssetFolder& assets) { assets.remove("controllers/Body_Parts_Chest.glb"); }}),
    [](const auto& info) { return QString(info.param.first).section('/', -1).section('.', 0, 0).toStdString(); });

TEST_P(DamagedModel, IsNamedOnceAndTheRestOfTheAppWorks)
{
    const auto [file, damage] = GetParam();
    AssetFolder assets;
    // The damage has to be done before the start, since the app may read its models from then on.
    damage(assets);
    start();

    // The walk meets the chest twice, from the list and by a tap on the figure, with the muscle
    // page and its slider in between. A file that was tried and reported again would log a second
    // line.
    app().tap("exerciseButtonNew");
    tapRow("bodyPartColumnRow", BodyPartTable::getBodyPartName("Body_Parts_Chest"));
    app().tap("exerciseColumnRow");
    app().tap("NextExerciseButton");
    EXPECT_EQ(App::animationManager->currentBodyPart, "Body_Parts_Chest");
    // 43 is the number of chest rows in the catalogue, and the button has moved from the first to
    // the second.
    EXPECT_EQ(textOf("exerciseIndexText"), "(2/43)");
    app().tap("BackToBodyPartAndExerciseListViewButton");
    app().tap("closeButton");
    app().tap("muscleButton");
    app().drag({310, 1656}, {1010, 1656}, 0.3);
    app().tap("exerciseButton");
    app().tap(QPointF(480, 660));

    const QStringList errors = log().filter(assets.filePath(file));
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.first().contains("Cannot load the model")) << errors.first().toStdString();
}

} // namespace
} // namespace zelmora
