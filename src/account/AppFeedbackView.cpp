/*
 * Checks the feedback form, sends it and closes the sheet once the server has accepted it. The OK
 * button is locked from the sending until the answer, and each outcome ends in a toast.
 */
#include "account/AppFeedbackView.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/server/Server.h"
#include "platform/Language.h"

namespace zelmora {

AppFeedbackView::AppFeedbackView(QObject* parent) : SheetView(parent)
{
    feedBackOKButton->onClick([this] { OnFeedbackOK(); });
    feedBackCancelButton->onClick([this] { OnFeedbackCancel(); });
}

void AppFeedbackView::Start()
{
    feedBackTitleText->setText(localized("意见反馈", "feedback"));
    feedBackEmailInputField->setPlaceholder(
        localized("请输入您的邮箱(选填)...", "Please enter your email (optional)..."));
    feedBackContentInputField->setPlaceholder(localized("请输入您的意见...", "Please enter your feedback..."));
    feedBackOKButtonText->setText(localized("确定", "OK"));
    feedBackCancelButtonText->setText(localized("取消", "Cancel"));
}

void AppFeedbackView::OnFeedbackOK()
{
    // Only the text is required. The email is optional and is sent as it stands, even when empty.
    if (feedBackContentInputField->text().isEmpty()) {
        App::buttonmanager->showToast(localized("请输入你的意见！", "Please enter your feedBack!"));
        return;
    }
    // Feedback needs no login: without a user the user_id is sent as "0".
    const JsonFields body{{"user_id", App::signedInUser() ? App::signedInUserID() : "0"},
                          {"email", feedBackEmailInputField->text()},
                          {"feedback", feedBackContentInputField->text()}};

    feedBackOKButton->setInteractable(false); // Until the answer, so that an impatient tap does not send it twice.
    server::post("feedback", body, [this](const HttpResult& result) {
        // Comes before the check of the result, so that the button works again on either outcome.
        // Otherwise a failed attempt would leave it locked.
        feedBackOKButton->setInteractable(true);
        server::logExchange(result);
        if (!server::succeeded(result)) {
            // The sheet stays open with its fields untouched, so the user can send the same text
            // again.
            App::buttonmanager->showSubmitFailedToast();
            return;
        }
        App::buttonmanager->showSubmittedToast();
        App::hideViewToButtom(this);
    });
}

void AppFeedbackView::OnFeedbackCancel()
{
    App::hideViewToButtom(this);
}

} // namespace zelmora

#include "moc_AppFeedbackView.cpp"
