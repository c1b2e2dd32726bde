/*
 * Joins the buttons that both account pages share to the favourites, the history and the feedback.
 * The constructor connects them, Start() fills in the captions, and the static handlers find their
 * target views through App only when tapped.
 */
#include "account/AccountPage.h"

#include "account/AppFeedbackView.h"
#include "account/Logo.h"
#include "account/login/LoginView.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "explore/lists/ExerciseListView.h"
#include "history/RoutineHistoryDetailDataView.h"
#include "platform/Language.h"
#include "platform/process/Services.h"

namespace zelmora {

namespace {

/// Where this platform takes feedback instead of the form; empty if it has no such page.
QUrl storeFeedbackPage()
{
    // The first match decides. An iPhone gets the review page for any audience; Android gets the
    // store page only outside China. Android in China falls through to the empty address, and so
    // to the form.
    if (App::platform == Platform::IPhonePlayer)
        return Settings::current().storeReviewUrl;
    if (App::platform == Platform::Android && !App::isChineseAudience())
        return Settings::current().storePageUrl;
    return {};
}

} // namespace

AccountPage::AccountPage(QObject* parent) : PageView(parent)
{
    showLogo(headPhoto);
    starButton->onClick(OnMyFavorite);
    routineHistoryButton->onClick(OnRoutineHistoryButton);
    FeedbackButton->onClick(onFeedback);
}

void AccountPage::Start()
{
    // Not called in the constructor, where a virtual call would not reach the override of a
    // derived page and its own captions would stay unset.
    UpdateUILanguage();
}

void AccountPage::UpdateUILanguage()
{
    App::mainPanel->UpdateUILanguage();
    starButtonText->setText(localized("我的收藏", "My favorites"));
    routineHistoryButtonText->setText(localized("训练记录", "Training History"));
    FeedbackButtonText->setText(localized("意见反馈", "Feedback"));
}

void AccountPage::OnMyFavorite()
{
    // requireUser() has already shown the toast and opened the login page, so there is nothing
    // more to do. The favourites do not open by themselves after the login.
    if (!App::gameObjectManager->loginView->requireUser())
        return;
    ExerciseListView* list = App::listViewManager->exerciseListView;
    list->RetrieveFavoriteExerciseListAndUpdate();
    // The list view is shared through the registry, so its title is written anew at each opening.
    list->title->setText(localized("我的收藏", "My Favorites"));
    App::showViewFromRight(list, 0, kSlideSeconds, true);
}

void AccountPage::OnRoutineHistoryButton()
{
    RoutineHistoryDetailDataView* history = App::gameObjectManager->routineHistoryDetailDataView;
    history->RetrieveDataAndUpdate(WorkoutRoutineResult::workoutRoutineResults);
    App::showViewFromRight(history, 0, kSlideSeconds, true);
}

void AccountPage::onFeedback()
{
    if (const QUrl page = storeFeedbackPage(); !page.isEmpty())
        services().browser.open(page);
    else
        App::showViewFromButtom(App::gameObjectManager->appFeedbackView);
}

} // namespace zelmora

#include "moc_AccountPage.cpp"
