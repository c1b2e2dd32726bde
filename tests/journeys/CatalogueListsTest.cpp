/*
 * Walks through the catalogue's pages by tapping, dragging and searching, and compares what is on
 * the screen with the catalogue tables and with the state behind the lists. A test calls start()
 * once whatever the app must find in place, such as the platform, is set. Expected texts come from
 * localized() and the tables' own name lookups, so that one body holds for each language.
 * Remembered places are tested by closing a page and opening it again.
 */
#include "support/BrowsingTest.h"

#include "app/GlobalDataManager.h"
#include "catalogue/equipment/GymEquipments.h"
#include "catalogue/muscles/MuscleTable.h"
#include "explore/lists/columns/BodyPartLeftListView.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "explore/muscles/Musculo.h"

namespace zelmora {
namespace {

using testing::Contains;

class CatalogueLists : public BrowsingTest {
protected:
    static BodyPartLeftListView& left() { return *App::listViewManager->bodyPartLeftListView; }
    static ExerciseRightListView& right() { return *App::listViewManager->exerciseRightListView; }
    static QString highlighted()
    {
        // Yields the key and not the shown name, so that a test can compare it in either language.
        // The index must point at an existing row, since the result is dereferenced at once.
        return left().GetBodyPartListLeftWithIndex(left().currentSelectBodyPartIndex)->bodyParKey;
    }
    static QString firstExerciseOf(const QString& bodyPart)
    {
        // first() needs a list that is not empty, so this suits only body parts that have
        // exercises.
        return nameOf(ExerciseManager::getBodyPartsExerciseIDs(bodyPart).first());
    }

    /// The rows in sight, and those after closing the page and opening it again.
    std::pair<QStringList, QStringList> rowsBeforeAndAfterReopening(const char* opener, const char* row)
    {
        const QStringList before = textsOf(row);
        app().tap("closeButton");
        app().tap(opener);
        return {before, textsOf(row)};
    }
};
IN_BOTH_LANGUAGES(CatalogueLists);

TEST_P(CatalogueLists, ATapOnTheLeftColumnMovesTheRightAndThePlaceOutlastsThePage)
{
    start();
    app().tap("exerciseButtonNew");
    EXPECT_EQ(textOf("title"), localized("健身动作", "Workout Exercises"));
    // No body part has been tapped yet, so the page opens on the biceps.
    EXPECT_EQ(textOf("exerciseColumnRow"), firstExerciseOf("Body_Parts_Biceps"));
    EXPECT_EQ(right().rows().size(), 222u);

    tapBodyPart("Body_Parts_Chest");
    EXPECT_EQ(highlighted(), "Body_Parts_Chest");
    EXPECT_EQ(textOf("exerciseColumnRow"), firstExerciseOf("Body_Parts_Chest"));

    // The rows are dragged 800 up and the page is closed straight after. Reopening must still show
    // the first chest exercise, so what is remembered is the tapped body part and not where the
    // drag left the rows.
    app().drag({700, 1400}, {700, 600}, 0.1);
    app().tap("closeButton");
    EXPECT_TRUE(sees("homeButton"));
    app().tap("exerciseButtonNew");
    EXPECT_EQ(textOf("exerciseColumnRow"), firstExerciseOf("Body_Parts_Chest"));
}

TEST_P(CatalogueLists, AFlingOfTheRightColumnMovesTheLeftOnceItSlows)
{
    start();
    app().tap("exerciseButtonNew");
    app().drag({700, 1800}, {700, 400});
    // Read before the extra second, so that the last check can tell whether moving the left
    // highlight has scrolled the right column back.
    const QString topRow = textOf("exerciseColumnRow");
    app().wait(1);

    // The left column follows the row three below the first one in sight, not the top row: with
    // row 40 at the top, row 43 decides the highlight.
    const int middle = right().exerciseColumn->firstVisibleIndex() + 3;
    EXPECT_NE(highlighted(), "Body_Parts_Biceps");
    EXPECT_EQ(highlighted(), right().rows().at(middle).mainBodyPartKey);
    EXPECT_EQ(log().count("OnEndMove......"), 1);
    EXPECT_EQ(textOf("exerciseColumnRow"), topRow) << "the right column does not jump";
}

TEST_P(CatalogueLists, ASearchFiltersBothColumnsUntilItIsCleared)
{
    const QString neck = BodyPartTable::getBodyPartName("Body_Parts_Neck");
    start();
    app().tap("exerciseButtonNew");
    tapBodyPart("Body_Parts_Abs");
    EXPECT_FALSE(sees("closeSearchButton"));

    // Markup, a percent sign, quotes and a character of two UTF-16 units must all be taken as
    // plain text that matches nothing, leaving both columns empty.
    search("<b>100%' \"ß𝄞");
    EXPECT_FALSE(sees("exerciseColumnRow"));
    EXPECT_FALSE(sees("bodyPartColumnRow"));
    app().tap("closeSearchButton");
    EXPECT_EQ(textOf("exerciseColumnRow"), firstExerciseOf("Body_Parts_Abs"));

    search(neck);
    EXPECT_THAT(textsOf("bodyPartColumnRow"), Contains(neck));
    EXPECT_LT(right().rows().size(), 20u);
    // Emptying the field by hand is not the same as tapping the clear button, which must therefore
    // stay in sight.
    right().searchInputField->setText({});
    EXPECT_TRUE(sees("closeSearchButton")) << "it is the only way back to all the rows";
}

TEST_P(CatalogueLists, ARememberedPositionBeyondTheLastRowIsClamped)
{
    start();
    app().tap("exerciseButtonNew");
    // Written straight into the field, as no drag could get there. The 222 rows have the indices 0
    // to 221, so reopening must bring 5000 down to 221 and show the last row.
    left().selectExerciseListIndex = 5000;
    app().tap("closeButton");
    app().tap("exerciseButtonNew");
    EXPECT_EQ(left().selectExerciseListIndex, 221);
    EXPECT_EQ(textsOf("exerciseColumnRow").last(), right().rows().back().title);
}

TEST_P(CatalogueLists, AnAliasShowsItsSourcesIconAndALateIconMissesAReusedRow)
{
    constexpr int kSquats = 9854874;
    constexpr int kSquatsAlias = 98548741;
    start();
    QImage squats(4, 4, QImage::Format_RGB32);
    squats.fill(Qt::red);
    // Only the source's icon is at hand. The alias has no entry of its own, so it can show the red
    // square only by looking under 9854874.
    GlobalDataManager::exerciseImageDict = {{"AnimationIcons/" + QString::number(kSquats), squats}};

    Picture icon;
    // Both calls use the same Picture, as a recycled row would. The first icon is still to be
    // loaded when the second is asked for, and its arrival must fill the dictionary without
    // replacing the red square.
    showExerciseIcon(&icon, 2567319);
    showExerciseIcon(&icon, kSquatsAlias);
    app().settle();
    EXPECT_TRUE(GlobalDataManager::exerciseImageDict.contains("AnimationIcons/2567319"));
    EXPECT_EQ(icon.texture(), squats);
    // The dictionary is static and would otherwise carry the red square into later tests of the
    // same process.
    GlobalDataManager::exerciseImageDict.clear();
}

TEST_P(CatalogueLists, TheSearchPageShowsOnlyTheLatestResults)
{
    start();
    EXPECT_FALSE(sees("closeSearchInputFieldButton"));
    // An empty text, one full of quoting and markup, and one of 3000 characters must all end in
    // the same "no result" header with no row left over.
    for (const QString& text : {QString(), QString("%' OR 1=1 <i>"), QString(3000, u'哑')}) {
        search(text);
        EXPECT_EQ(textOf("ExerciseHeader"), localized("没有搜索到结果", "No Search Result"));
        EXPECT_FALSE(sees("SearchExercise01") || sees("MuscleHeader"));
        app().tap("searchViewColseButton");
        // Closing the results keeps the typed text, so the button that clears it shows only if
        // there is some.
        EXPECT_EQ(sees("closeSearchInputFieldButton"), !text.isEmpty());
    }

    search(localized("哑铃", "DUMBBELL"));
    EXPECT_TRUE(sees("SearchExercise03"));
    app().tap("searchViewColseButton");

    constexpr int kInclineCurl = 4927834;
    // A full name matches a single exercise. The second and third rows of the wider search before
    // it must be gone.
    search(nameOf(kInclineCurl));
    EXPECT_FALSE(sees("SearchExercise02"));
    app().tap("SearchExercise01");
    EXPECT_EQ(playing(), kInclineCurl);
}

TEST_P(CatalogueLists, ATextLongerThanTheSearchFieldScrollsClearOfTheMagnifier)
{
    constexpr double kMagnifierStrip = 100; // canvas units at the field's left, short of where the text starts
    start();
    app().tap("exerciseButtonNew");
    const auto magnifier = [this] {
        const QImage field = pictureOf("searchInputField");
        // Turns canvas units into pixels: if a field 800 units wide is drawn 400 pixels wide, the
        // strip of 100 units is 50 pixels.
        return field.copy(0, 0,
                          qRound(kMagnifierStrip * field.width() / app().findByName("searchInputField")->rect.width()),
                          field.height());
    };
    const QImage empty = magnifier();

    // Three names in a row outgrow the field, so the text has to scroll. Its strip must then match
    // the one taken while the field was empty.
    search(nameOf(4927834).repeated(3));
    EXPECT_EQ(magnifier(), empty) << "no letter runs under the magnifier";
}

TEST_P(CatalogueLists, AMuscleResultOpensTheExplorerOnThatMuscle)
{
    start();
    search(MuscleTable::getMuscleName("anconeus"));
    EXPECT_EQ(textOf("MuscleHeader"), localized("肌肉", "Muscles"));
    app().tap("SearchMuscle01");
    EXPECT_EQ(App::PageIndex, kMusclePage);
    EXPECT_EQ(MuscleTable::muscleKey(App::musculo->currentSelectMuscleObjName), "anconeus");
}

TEST_P(CatalogueLists, TheBackGestureLeavesTheSearchPageWithTheDockInPlace)
{
    // Set before start(), so that the app already starts up as on Android.
    setPlatform(Platform::Android);
    start();
    if (sees("agreeButton"))
        app().tap("agreeButton");
    search("a");
    app().pressKey(Qt::Key_Escape);
    app().tap("cancelButton");
    EXPECT_FALSE(sees("searchTitle"));
    EXPECT_TRUE(sees("homeButton"));
}

TEST_P(CatalogueLists, TheBodyPartTilesFollowTheTableAndKeepTheirPlace)
{
    QStringList names;
    for (const BodyPart& bodyPart : BodyPartTable::body_Parts_Data)
        names += BodyPartTable::getBodyPartName(bodyPart.key);
    start();
    app().tap("bodyPartButtonNew");
    EXPECT_EQ(textOf("title"), localized("身体部位", "Body Parts"));
    const QStringList first = textsOf("tileListRow");
    // Only the rows in sight can be read, so they are compared with as many names from the head of
    // the table.
    EXPECT_EQ(first, names.first(first.size()));
    EXPECT_TRUE(GlobalDataManager::bodyPartTexturesDict.contains("Body_Parts_Biceps"));

    app().drag({540, 1800}, {540, 300});
    app().wait(1);
    const auto [before, after] = rowsBeforeAndAfterReopening("bodyPartButtonNew", "tileListRow");
    // The drag must have reached the end of the list; otherwise the comparison after reopening
    // would also hold for a list that starts again at the top.
    EXPECT_EQ(before.last(), names.last());
    EXPECT_EQ(after, before);
}

TEST_P(CatalogueLists, TheEquipmentRowsTurnTheirOwnPieceAndKeepTheirPlace)
{
    QStringList names;
    for (const Equipment& equipment : GymEquipments::equipmentsInformations)
        names += GymEquipments::GetName(equipment.key);
    start();
    app().tap("equipmentsButtonNew");
    EXPECT_EQ(textOf("title"), localized("健身器械", "Workout Equipments"));
    const QStringList first = textsOf("equipmentListRow");
    EXPECT_EQ(first, names.first(first.size()));

    const QImage icon = pictureOf("icon");
    qsizetype piece = 0;
    for (int y = 0; y < icon.height(); ++y) {
        // Counts the pixels that are neither the backdrop's colour nor white. An icon of 100 by
        // 100 pixels needs more than 200 of them, a fiftieth of its area.
        for (int x = 0; x < icon.width(); ++x)
            piece += icon.pixel(x, y) != App::ListItemIconColor.rgb() && icon.pixel(x, y) != qRgb(255, 255, 255);
    }
    EXPECT_GT(piece, icon.width() * icon.height() / 50) << "the piece stands out from its backdrop";
    app().wait(1.25);
    EXPECT_NE(pictureOf("icon"), icon) << "it turns";

    app().drag({540, 1800}, {540, 900});
    app().wait(1);
    const auto [before, after] = rowsBeforeAndAfterReopening("equipmentsButtonNew", "equipmentListRow");
    // Proves that the list has moved, without which equal rows before and after would say nothing
    // about a remembered place.
    EXPECT_NE(before.first(), names.first());
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace zelmora
