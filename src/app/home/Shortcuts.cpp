#include "app/home/MainPanel.h"

#include "platform/Log.h"

namespace zelmora {

void MainPanel::onTopBodyPartButton()
{
    App::LogEvent("首页顶部进入身体部位列表");
    // JOIN(browsing)
}

void MainPanel::onTopExerciseButton()
{
    logInfo("onExerciseButtonNew..........");
    App::LogEvent("首页顶部进入健身动作列表");
    // JOIN(browsing)
}

void MainPanel::onTopMuscleButton()
{
    App::LogEvent("首页顶部进入肌肉列表");
    // JOIN(muscles)
}

void MainPanel::onTopEquipmentsButton()
{
    App::LogEvent("首页顶部进入健身器械列表");
    // JOIN(muscles)
}

void MainPanel::OpenRecommendProgramList()
{
    App::LogEvent("首页顶部进入推荐计划列表");
    // JOIN(routines)
}

} // namespace zelmora
