#include "app/home/MainPanel.h"

#include "app/ButtonManager.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {

namespace {

constexpr int kCardPitch = 350;
constexpr int kHeightWithoutCards = 2000;

} // namespace

void MainPanel::LoadMyProgramDataAndView()
{
    for (ProgramCard* card : myProgramObjs())
        card->setActive(false);
    const int count = 0; // JOIN(routines): fill a card for each of the user's routines, and OnWorkoutRoutineClick.

    const bool isFull = count == 3;
    createProgramButtonText->setColor(isFull ? App::baseColor3 : App::baseColor);
    createProgramButton->setColor(isFull ? App::baseColor4 : QColor(Qt::white));
    createProgramButton->setActive(!isFull);
    noCreateProgramNoteText->setActive(isFull);
    noProgramView->setActive(count == 0);
    setScrollViewContentHeight(count * kCardPitch + kHeightWithoutCards);
}

void MainPanel::OnCreateRoutineButtonClick()
{
    logInfo("OnCreateRoutineButtonClick.....");
    App::LogEvent("点击 创建我的计划");
    // JOIN(routines): the form, or the toast when three routines exist.
}

} // namespace zelmora
