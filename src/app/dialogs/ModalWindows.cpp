#include "app/dialogs/ModalWindows.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "platform/Language.h"

#include <utility>

namespace zelmora {

namespace {

void showUnlessEmpty(Label* label, const QString& text)
{
    label->setText(text);
    label->setActive(!text.isEmpty());
}

} // namespace

void ModalWindows::ask(Question question)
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

    m_isAsking = true;
    App::showViewFromButtom(this);
}

void ModalWindows::answer(const std::function<void()>& action)
{
    // A second tap while the dialog slides away must not delete, or save, twice.
    if (!std::exchange(m_isAsking, false))
        return;
    App::hideViewToButtom(this);
    if (action)
        action();
}

void confirm(Question question)
{
    App::gameObjectManager->modalWindows->ask(std::move(question));
}

} // namespace zelmora

#include "moc_ModalWindows.cpp"
