/*
 * Opens the year list under a fixed clock, flings it and picks a row, checking which years are
 * shown.
 */
#include "app/lists/YearListView.h"
#include "platform/Clock.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

class YearList : public AppTest {};

TEST_F(YearList, OpensThirtyYearsBackAndRecyclesItsRowsWhenFlung)
{
    // The first row is 2025 - 30 = 1995, whatever the real date.
    Clock::set(QDateTime({2025, 6, 1}, {12, 0}));
    start();
    auto* years = canvas().findChild<YearListView*>();
    years->RetrieveDataAndUpdate(0);
    App::showViewFromButtom(years);
    app().settle();
    EXPECT_EQ(textOf("yearListRow"), "1995");

    app().drag({540, 1200}, {540, 1800});
    const QStringList shown = textsOf("yearListRow");
    EXPECT_LT(shown.first().toInt(), 1990) << "the list runs on after the finger has left it";
    // Consecutive years show that recycled rows got their new text.
    for (int row = 1; row < shown.size(); ++row)
        EXPECT_EQ(shown[row].toInt(), shown.first().toInt() + row);

    app().tapText(shown[2]);
    EXPECT_FALSE(sees("yearListRow"));
}

} // namespace
} // namespace zelmora
