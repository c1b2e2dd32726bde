#include "app/lists/YearListView.h"

#include "app/FitnessApplication.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "training/routines/CreateWorkoutRoutineView.h"

#include <numeric>

namespace zelmora {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2023;
constexpr int kTypicalAge = 30;

} // namespace

YearListView::YearListView(QObject* parent) : SheetView(parent)
{
    for (Button* button : {closeButton, mask})
        button->onClick([this] { App::hideViewToButtom(this); });
}

void YearListView::Start()
{
    title->setText(localized("出生年份", "Year of Birth"));
}

void YearListView::RetrieveDataAndUpdate(int asker)
{
    yearType = asker;
    std::vector<int> years(kLastYear - kFirstYear + 1);
    std::iota(years.begin(), years.end(), kFirstYear);
    Data.ResetItems(std::move(years));

    const int typicalYear = Clock::now().toLocalTime().date().year() - kTypicalAge;
    if (typicalYear >= kFirstYear && typicalYear <= kLastYear)
        yearList->scrollTo(typicalYear - kFirstYear);
}

void YearListView::UpdateViewsHolder(SingleTextViewHolder& row, int year)
{
    row.titleText->setText(QString::number(year));
    row.onClick([this, year] { onItemClick(year); });
}

void YearListView::onItemClick(int year)
{
    if (yearType == kForRoutineCreator)
        App::createWorkoutRoutineView->OnRoutineChangeAge(year);
    App::hideViewToButtom(this);
}

} // namespace zelmora

#include "moc_YearListView.cpp"
