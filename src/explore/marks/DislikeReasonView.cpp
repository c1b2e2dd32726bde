/*
 * Asks for the reasons behind a dislike and posts them to the server. OK reads the ticked toggles
 * and the free text, sends them and then closes the form the same way as Cancel, which also clears
 * it for the next use. The answer arrives later in a free function that does not need the form.
 */
#include "explore/marks/DislikeReasonView.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/server/Server.h"
#include "explore/human/AnimationManager.h"
#include "platform/Language.h"

namespace zelmora {

namespace {

constexpr double kParkedY = -5000;

// A failed request is only logged; the user sees a toast on success and nothing otherwise.
void onAnswer(const HttpResult& result)
{
    server::logExchange(result);
    if (server::succeeded(result))
        App::buttonmanager->showSubmittedToast();
}

} // namespace

DislikeReasonView::DislikeReasonView(QObject* parent) : SheetView(parent)
{
    OKButton->onClick([this] { OnOKButton(); });
    CancelButton->onClick([this] { OnCancelButton(); });
}

void DislikeReasonView::UpdateUILanguage()
{
    titleText->setText(localized("我踩一踩的原因", "The reason you dislike"));
    OKButtonText->setText(localized("提交", "Submit"));
    CancelButtonText->setText(localized("取消", "Cancel"));
    Reason01Text->setText(localized("动作不标准", "The action is not standard"));
    Reason02Text->setText(localized("讲解不清晰", "The explanation is not clear"));
    Reason03Text->setText(localized("人物不好看", "The character is not good-looking"));
    Reason04Text->setText(localized("其他", "Others"));
    ReasonInputField->setPlaceholder(localized("意见吐槽区...", "Opinions and complaints..."));
}

void DislikeReasonView::open()
{
    App::showViewFromButtom(this);
    ReasonInputField->setFocused(true);
}

void DislikeReasonView::OnOKButton()
{
    const QStringList reasons = tickedReasons();
    // Free text alone is not enough. The form stays open with its contents, so the user can tick a
    // reason and submit again.
    if (reasons.isEmpty()) {
        App::buttonmanager->showToast(localized("请选择至少一个原因！", "Please select at least one reason!"));
        return;
    }
    server::post("exercise_dislike_reason",
                 {{"exercise_id", QString::number(App::animationManager->currentExerciseID)},
                  {"user_id", App::signedInUserID()},
                  {"reasons", reasons.join(u',')},
                  {"reason_details", ReasonInputField->text()}},
                 onAnswer);
    // Has to follow the post, because it resets the toggles and the text that the request is built
    // from. It does not wait for the answer.
    OnCancelButton();
}

void DislikeReasonView::OnCancelButton()
{
    App::hideViewToButtom(this, kParkedY);
    ResetData();
}

void DislikeReasonView::ResetData()
{
    for (Toggle* toggle : toggles())
        toggle->setOn(false);
    ReasonInputField->setText({});
    ReasonInputField->setFocused(false);
}

QStringList DislikeReasonView::tickedReasons() const
{
    QStringList numbers;
    for (int number = 1; const Toggle* toggle : toggles()) {
        if (toggle->isOn())
            numbers += QString::number(number);
        // Counts unticked toggles too, so a number stands for a position: with the first and third
        // ticked the result is 1 and 3, sent as "1,3".
        ++number;
    }
    return numbers;
}

} // namespace zelmora

#include "moc_DislikeReasonView.cpp"
