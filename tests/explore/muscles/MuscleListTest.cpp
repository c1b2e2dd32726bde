/*
 * Drives the muscle list on the app's own screen in both languages and checks what a search leaves
 * in it and what a tapped row opens. Expected rows are given as muscle keys and turned into names
 * by the table, so one list of keys serves either language. Whole lists are compared, so the order
 * of the rows counts as well as their number.
 */
#include "catalogue/muscles/MuscleTable.h"
#include "explore/muscles/Musculo.h"
#include "platform/Language.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

// The names are looked up at the moment of the call, so the language must be set by then; the keys
// stand in the order of the rows.
QStringList namesOf(std::initializer_list<const char*> keys)
{
    QStringList names;
    for (const char* key : keys)
        names.append(MuscleTable::getMuscleName(key));
    return names;
}

class MuscleList : public BilingualTest {
protected:
    void search(const QString& text)
    {
        app().tap("searchInputField");
        app().type(text);
        app().pressKey(Qt::Key_Return);
    }
};
IN_BOTH_LANGUAGES(MuscleList);

TEST_P(MuscleList, ASearchFindsNamesAndSearchWordsWhateverTheirCase)
{
    start();
    app().tap("muscleButtonNew");
    // Taken before the first search, as the measure for the list that closing a search must bring
    // back.
    const QStringList all = textsOf("muscleListRow");

    // The search words are English in both languages; the names only in their own.
    search("BACK");
    EXPECT_EQ(textsOf("muscleListRow"), namesOf({"latissimus_dorsi", "trapezius"}));
    EXPECT_TRUE(sees("closeSearchButton"));
    app().tap("closeSearchButton");
    search("butt");
    EXPECT_EQ(textsOf("muscleListRow"), namesOf({"gluteus_maximus", "gluteus_medius", "gluteus_minimus"}));
    app().tap("closeSearchButton");
    search(localized("肱二头肌", "bicep brachii"));
    EXPECT_EQ(textsOf("muscleListRow"), namesOf({"bicep_brachii_long_head", "bicep_brachii_short_head"}));

    app().tap("closeSearchButton");
    EXPECT_EQ(textsOf("muscleListRow"), all);
    EXPECT_FALSE(sees("closeSearchButton"));
    EXPECT_FALSE(sees("noResultText"));
    search("no muscle has this name");
    EXPECT_FALSE(sees("muscleListRow"));
    EXPECT_EQ(textOf("noResultText"), localized("没有搜索到结果", "No Search Result"));
    EXPECT_TRUE(sees("closeSearchButton"));
}

TEST_P(MuscleList, ARowSelectsItsMuscleAndTheWayBackFindsTheListAsItWas)
{
    start();
    app().tap("muscleButtonNew");
    search("butt");
    app().tapText(MuscleTable::getMuscleName("gluteus_medius"));
    EXPECT_EQ(App::PageIndex, kMusclePage);
    EXPECT_EQ(App::musculo->currentSelectMuscleObjName, "gluteus_medius");

    app().tap("BackToMuscleListViewButton");
    EXPECT_EQ(textOf("searchInputField"), localized("腹肌", "Abs")) << "the field is emptied";
    // The three rows are still those of "butt", although the field no longer holds that word.
    EXPECT_EQ(textsOf("muscleListRow"), namesOf({"gluteus_maximus", "gluteus_medius", "gluteus_minimus"}));
}

} // namespace
} // namespace zelmora
