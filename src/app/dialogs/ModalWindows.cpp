/*
 * Shows one question at a time and queues the rest. ask() drops a repeat, shows the question at
 * once when idle and otherwise appends it. answer() starts the slide out and runs the chosen
 * action, and showNext() takes the next question from the front once the slide has ended. The
 * state goes from Idle to Asking to Leaving and back to Idle, and each step checks it before
 * acting.
 */
#include "app/dialogs/ModalWindows.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "platform/Language.h"

#include <algorithm>

namespace zelmora {

namespace {

void showUnlessEmpty(Label* label, const QString& text)
{
    label->setText(text);
    label->setActive(!text.isEmpty());
}

bool sameQuestion(const Question& one, const Question& other)
{
    // The actions cannot be compared and the initial tick is not, so of two questions with the
    // same texts the first one stays, with its own actions.
    return one.title == other.title && one.content == other.content && one.checkbox == other.checkbox
           && one.ok == other.ok && one.cancel == other.cancel && one.hasCancel == other.hasCancel;
}

} // namespace

void ModalWindows::ask(Question question)
{
    if (asksAlready(question))
        return;
    // Leaving counts as busy too: a question asked while the last one slides away waits for the
    // slide to end.
    if (m_state != State::Idle) {
        m_waiting.push_back(std::move(question));
        return;
    }
    show(std::move(question));
}

bool ModalWindows::asksAlready(const Question& question) const
{
    // m_shown keeps its texts after the answer, so the state is tested as well. A question that
    // has just been answered can thus be asked again, even from its own action.
    if (m_state == State::Asking && sameQuestion(m_shown, question))
        return true;
    return std::ranges::any_of(m_waiting, [&](const Question& waiting) { return sameQuestion(waiting, question); });
}

void ModalWindows::show(Question question)
{
    showUnlessEmpty(title, question.title);
    showUnlessEmpty(contentText, question.content);
    showUnlessEmpty(checkboxText, question.checkbox);
    checkbox->setActive(checkboxText->active());
    checkbox->setOn(question.checked);

    okButtonText->setText(question.ok.isEmpty() ? localized("确定", "OK") : question.ok);
    cancelButtonText->setText(question.cancel.isEmpty() ? localized("取消", "Cancel") : question.cancel);
    cancelButton->setActive(question.hasCancel);
    okButton->onClick([this, action = std::move(question.onOk)] { answer(action); });
    cancelButton->onClick([this, action = std::move(question.onCancel)] { answer(action); });
    // Only the texts are kept here, as both actions have been moved into the buttons' handlers
    // above.
    m_shown = {.title = question.title,
               .content = question.content,
               .checkbox = question.checkbox,
               .ok = question.ok,
               .cancel = question.cancel,
               .hasCancel = question.hasCancel};

    m_state = State::Asking;
    App::showViewFromButtom(this);
}

void ModalWindows::answer(const std::function<void()>& action)
{
    // A second tap while the dialog slides away must not delete, or save, twice.
    if (m_state != State::Asking)
        return;
    m_state = State::Leaving;
    App::hideViewToButtom(this)->onComplete([this] { showNext(); });
    // The action reads the check box of this question, which stays until the next is shown.
    if (action)
        action();
}

void ModalWindows::showNext()
{
    if (m_state != State::Leaving)
        return;
    // Set before the queue is looked at: with nothing waiting, a state left at Leaving would make
    // every later ask() queue its question for good.
    m_state = State::Idle;
    if (m_waiting.empty())
        return;
    Question next = std::move(m_waiting.front());
    m_waiting.pop_front();
    show(std::move(next));
}

void confirm(Question question)
{
    App::gameObjectManager->modalWindows->ask(std::move(question));
}

} // namespace zelmora

#include "moc_ModalWindows.cpp"
