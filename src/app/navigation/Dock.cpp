#include "app/navigation/Dock.h"

#include "app/home/MainPanel.h"
#include "platform/Language.h"

namespace zelmora {

namespace {

constexpr double kShownY = 90;
constexpr double kHiddenY = -200;

} // namespace

Dock::Dock(QObject* parent) : View(parent)
{
    setRestingPosition({0, kShownY});
    setAnchoredPosition({0, kShownY});

    homeButton->onClick([] { App::mainPanel->onDockerHomeClick(true); });
    exerciseButton->onClick([] { App::mainPanel->onDockerExerciseButtonClick(true); });
    muscleButton->onClick([] { App::mainPanel->onDockerMuscleButton(true); });
    accountButton->onClick([] { App::mainPanel->onDockerAccountClick(true); });
}

void Dock::Start()
{
    homeButtonText->setText(localized("首页", "Home"));
    exerciseButtonText->setText(localized("运动", "Exercise"));
    muscleButtonText->setText(localized("肌肉", "Muscle"));
    accountButtonText->setText(localized("我的", "Me"));
}

void Dock::show(double duration)
{
    App::showViewFromButtom(this, kShownY, duration);
}

void Dock::hide(double duration)
{
    App::hideViewToButtom(this, kHiddenY, duration);
}

void Dock::markChosen(DockPage page)
{
    const auto tint = [page](DockPage own, Picture* image, Label* caption) {
        image->setColor(own == page ? Qt::black : Qt::white);
        caption->setColor(own == page ? QColor(Qt::black) : App::baseColor5);
    };
    tint(kHomePage, homeButtonImage, homeButtonText);
    tint(kExercisePage, exerciseButtonImage, exerciseButtonText);
    tint(kMusclePage, muscleButtonImage, muscleButtonText);
    tint(kAccountPage, accountButtonImage, accountButtonText);
}

} // namespace zelmora

#include "moc_Dock.cpp"
