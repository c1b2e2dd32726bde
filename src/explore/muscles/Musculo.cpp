/*
 * Runs the controls of the muscle page: the sheet of the selected muscle, the header with its ways
 * back, and the articles, links and exercise lists opened from them. SelectAMuscle and
 * onBackButtonViewClick are opposites: one isolates a muscle, raises the sheet and hides the dock,
 * the other undoes this. In between, currentSelectMuscleObjName holds the selection, which the
 * handlers of the sheet read.
 */
#include "explore/muscles/Musculo.h"

#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/navigation/Dock.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "catalogue/muscles/MuscleData.h"
#include "explore/camera/CameraMovement.h"
#include "explore/lists/ExerciseListView.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Language.h"
#include "platform/stage/StageModel.h"
#include "platform/web/WebView.h"

#include <QFile>

namespace zelmora {

namespace {

constexpr double kSheetShownY = 130;
// This is 360 units lower than the shown height. The sheet starts here and returns here when the
// selection is left.
constexpr double kSheetHiddenY = -230;

void openOutsideLink(const QString& link)
{
    if (!link.isEmpty())
        App::showWebViewWithUrl(QUrl(link), true, false, false);
}

} // namespace

Musculo::Musculo(QObject* parent) : View(parent)
{
    musculoPanelBottomView->setRestingPosition({0, kSheetShownY});
    musculoPanelBottomView->setAnchoredPosition({0, kSheetHiddenY});

    // The sheet's exit button and the header's close button share one handler, so both leave the
    // selection in the same way.
    for (Button* button : {backButtonView, CloseButton})
        button->onClick([this] { onBackButtonViewClick(); });
    BackToMuscleListViewButton->onClick([this] { OnBackToMuscleListViewButton(); });
    BackToExercisePanelButton->onClick([this] { OnBackToExercisePanelButton(); });
    muscleButtonViewText->onClick([this] { onMuscleButtonViewClick(); });
    muscleExercisesButtonViewText->onClick([this] { OnMuscleExercisesButtonViewClick(); });
    musculoSlider->onValueChanged([this](double) { musculoSliderValueChange(); });
    musculoSlider->beiginDrag(OnMusculoSliderBeginDrag);
    musculoSlider->endDrag(OnMusculoSliderEndDrag);
}

void Musculo::Start()
{
    connect(App::gameObjectManager->musculoRoot, &StageModel::loaded, this, &Musculo::takeModel);
    UpdateUILanguage();
    UpdateBackButton(kNoHeader);
    addArticleMuscles();
}

void Musculo::UpdateUILanguage()
{
    musculoPanelTitleText->setText(localized("请点击某块肌肉", "Please select a muscle"));
    musculoSliderTitle->setText(localized("分解", "Separate"));
    backButtonViewText->setText(localized("退出", "Exit"));
    muscleExercisesButtonViewText->setText(localized("健身动作 >", "Exercises >"));
    headerTitle->setText(localized("肌肉讲解", "Muscle demonstration"));
}

void Musculo::SelectAMuscle(const QString& muscleKey)
{
    logInfo("SelectAMuscle: ", muscleKey);
    // Has to come before enableMuscle: it replaces the previous selection with an empty set, to
    // which enableMuscle adds. While the whole model is shown there is no set, and enableMuscle
    // alone would isolate nothing.
    disableAllMuscles();
    enableMuscle(muscleKey);
    muscleButtonViewText->setText(getMuscleName(muscleKey) + " >");
    currentSelectMuscleObjName = muscleKey;
    App::showViewFromButtom(musculoPanelBottomView, kSheetShownY);
    App::buttonmanager->docker->hide();
    musculoPanelTitleImage->setActive(false);
    // Gives every selection a plain close button. A caller that offers a way back calls
    // UpdateBackButton again afterwards.
    UpdateBackButton(kCloseOnly);
}

void Musculo::UpdateBackButton(int backType)
{
    CloseButton->setActive(backType == kCloseOnly);
    BackToMuscleListViewButton->setActive(backType == kBackToMuscleList);
    BackToExercisePanelButton->setActive(backType == kBackToExercise);
    // The two ways back leave the header group as it is and only swap the buttons, so they count
    // on a kCloseOnly before them to have shown it. After SelectAMuscle, kBackToMuscleList hides
    // CloseButton and shows its own button in a header that is already visible.
    if (backType == kCloseOnly || backType == kNoHeader)
        headerGameObject->setActive(backType == kCloseOnly);
}

void Musculo::showMuscleOfExercise(const QString& muscleKey)
{
    App::mainPanel->onDockerMuscleButton(false);
    SelectAMuscle(muscleKey);
    UpdateBackButton(kBackToExercise);
    App::cameraMovement->resetCamera();
}

void Musculo::onBackButtonViewClick()
{
    App::LogEvent("肌肉页面下方/左上方点击返回");
    App::buttonmanager->shakeScaleButton(backButtonView);
    enableAllMuscles();
    muscleButtonViewText->setText({});
    currentSelectMuscleObjName.clear();
    App::hideViewToButtom(musculoPanelBottomView, kSheetHiddenY);
    App::buttonmanager->docker->show();
    musculoPanelTitleImage->setActive(true);
    UpdateBackButton(kNoHeader);
    App::cameraMovement->resetCamera();
    App::closeWebView(false);
}

void Musculo::OnBackToMuscleListViewButton()
{
    // Leaves the selection first, so that the list slides in over a page with the whole model, the
    // dock and the invitation restored.
    onBackButtonViewClick();
    App::showViewFromLeft(App::listViewManager->muscleListViewParent, 0, kSlideSeconds, true);
}

void Musculo::OnBackToExercisePanelButton()
{
    onBackButtonViewClick();
    App::mainPanel->onDockerExerciseButtonClick(true);
    // Resumes the exercise only if the panel still describes one; otherwise the call does nothing.
    App::gameObjectManager->exercisePanel->PlayCurrentAnimation();
}

void Musculo::onMuscleButtonViewClick()
{
    logInfo("onMuscleButtonViewClick, currentSelectMuscleObjName: ", currentSelectMuscleObjName);
    App::LogEvent("肌肉页面点击肌肉讲解按钮(肌肉标题)");
    App::buttonmanager->shakeScaleButton(muscleButtonViewText);
    App::closeWebView(false);

    // The selection may be an object's name with its side, so it goes through muscleKey before the
    // lookup. An article found here wins over a packaged page, and the toast appears only when the
    // muscle has neither.
    if (const MuscleData* article = MuscleData::Data.find(muscleKey(currentSelectMuscleObjName))) {
        App::showWebViewWithString(article->GetName(), article->GetHtml(), {}, false, false);
        return;
    }
    const QString path = getMuscleInfo(currentSelectMuscleObjName);
    logInfo("muscleFileUrl: ", path);
    if (path.isEmpty()) {
        App::buttonmanager->showToast(
            localized("此块肌肉暂无详细说明!", "There is no detailed description of this muscle right now."));
        return;
    }
    const QUrl address = WebView::packagedPage(path);
    logInfo("onMuscleTitleInfoButton, url: ", address, ", Exists: ", QFile::exists(address.toLocalFile()));
    App::showWebViewWithUrl(address, false, false, true);
}

void Musculo::onMuscleBlogButton()
{
    const QString link = getMuscleBlog(currentSelectMuscleObjName);
    logInfo("onMuscleBlogButton muscle blog: ", link);
    openOutsideLink(link);
}

void Musculo::onMuscleVideoButton()
{
    openOutsideLink(getMuscleVideo(currentSelectMuscleObjName));
}

void Musculo::OnMuscleExercisesButtonViewClick()
{
    logInfo("OnMuscleExercisesButtonViewClick......");
    // Without exercises the user stays on the muscle and gets a toast, rather than being led to an
    // empty list.
    if (ExerciseManager::getMuscleExerciseList(currentSelectMuscleObjName).isEmpty()) {
        App::buttonmanager->showToast(
            localized("此肌肉暂无关联动作!", "There is no associated exercises for this muscle!"));
        return;
    }
    // Filled before it slides in, so that the list does not arrive with the rows of an earlier
    // muscle.
    App::listViewManager->exerciseListView->RetrieveMuscleExerciseListAndUpdate(currentSelectMuscleObjName);
    App::showViewFromRight(App::listViewManager->exerciseListViewParent, 0, kSlideSeconds, true);
    App::LogEvent("肌肉页面点击健身动作按钮");
}

} // namespace zelmora

#include "moc_Musculo.cpp"
