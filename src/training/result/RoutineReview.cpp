/*
 * Collects a rating, an answer about sharing and an optional text for a routine, and posts them to
 * the server. open receives the routine, the buttons store their numbers in star and share, and
 * OnOKButton checks both before it calls submit and then close. The text is cleared on opening,
 * while the ratings are cleared on closing, so both halves are needed for a form that starts
 * empty.
 */
#include "training/result/RoutineReview.h"

#include "account/login/LoginView.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/server/Server.h"
#include "platform/Language.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {
namespace {

constexpr double kHiddenY = -5000;

} // namespace

RoutineReview::RoutineReview(QObject* parent) : SheetView(parent)
{
    // index++ runs while the handler is bound, so each button keeps its own number: the hearts 1
    // to 5, the answers below 1 to 3.
    for (int index = 1; ChoiceButton * heart : starButtons) {
        heart->setText(toText(index));
        heart->onClick(std::bind_front(&RoutineReview::OnStarButton, this, index++));
    }
    for (int index = 1; ChoiceButton * answer : shareButtons)
        answer->onClick(std::bind_front(&RoutineReview::OnShareButton, this, index++));
    OKButton->onClick([this] { OnOKButton(); });
    CancelButton->onClick([this] { OnCancelButton(); });
}

void RoutineReview::UpdateUILanguage()
{
    titleText->setText(localized("评价吐槽", "Review and complain"));
    OKButtonText->setText(localized("提交", "Submit"));
    CancelButtonText->setText(localized("取消", "Cancel"));
    starTitle->setText(localized("计划推荐指数:", "Rate the program:"));
    shareTitle->setText(localized("是否给好友推荐过泽岚健身:", "Have you shared our app to your friend:"));
    shareButtonText01->setText(localized("不想推荐", "No"));
    shareButtonText02->setText(localized("一般", "Maybe"));
    shareButtonText03->setText(localized("推荐过了", "Yes"));
    reviewInputField->setPlaceholder(localized("请输入您的评价(选填)", "Tell us more(optional)"));
}

void RoutineReview::open(std::shared_ptr<const WorkoutRoutineModel> routine)
{
    routineModel = std::move(routine);
    reviewInputField->setText({});
    reviewInputField->setFocused(true);
    App::showViewFromButtom(this);
}

void RoutineReview::OnStarButton(int index)
{
    star = index;
    // A rating of 4 marks hearts 1 to 4 as chosen, and kNone marks none of them.
    for (int number = 1; ChoiceButton * heart : starButtons)
        heart->setChosen(number++ <= star);
}

void RoutineReview::OnShareButton(int index)
{
    share = index;
    // Unlike the hearts, just the matching answer is marked; kNone matches none.
    for (int number = 1; ChoiceButton * answer : shareButtons)
        answer->setChosen(number++ == share);
}

void RoutineReview::ResetStarAndShare()
{
    OnStarButton(kNone);
    OnShareButton(kNone);
}

void RoutineReview::OnOKButton()
{
    logInfo("OnOKButton 01");
    // The sign-in is asked for last, once the form is complete. If a check fails, the form stays
    // open with its choices.
    if (star == kNone) {
        App::buttonmanager->showToast(localized("请选择计划推荐指数!", "Please rate the program"));
    } else if (share == kNone) {
        App::buttonmanager->showToast(
            localized("请选择是否给好友推荐过泽岚健身!", "Please have you shared our app to your friend"));
    } else if (App::gameObjectManager->loginView->requireUser()) {
        // submit must come first, as close sets star and share back to kNone.
        submit();
        close();
    }
}

void RoutineReview::submit() const
{
    const JsonFields body{{"routine_id", toText(routineModel->ID)},
                          {"user_id", App::signedInUserID()},
                          {"reviews", reviewInputField->text()},
                          {"star", toText(star)},
                          {"share", toText(share)}};
    logInfo("OnOKButton 04");
    // The handler captures nothing of the form, which is closed whatever the reply says.
    server::post("program_review", body, [](const HttpResult& result) {
        server::logExchange(result);
        if (result.succeeded())
            App::buttonmanager->showSubmittedToast();
        else
            App::buttonmanager->showSubmitFailedToast();
    });
}

void RoutineReview::close()
{
    reviewInputField->setFocused(false);
    App::hideViewToButtom(this, kHiddenY);
    ResetStarAndShare();
}

} // namespace zelmora

#include "moc_RoutineReview.cpp"
