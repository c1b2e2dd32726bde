/*
 * Runs a sheet that takes a short number. The constructor wires the parts that stay the same, and
 * ask() sets the title, the hint and the OK action for each use. Submitting the field clicks OK,
 * so both ways of finishing take one path to the caller's action. OK leaves the sheet up until
 * close() is called, while Cancel closes it by itself.
 */
#include "app/dialogs/InputFieldChangeModalView.h"

#include "app/FitnessApplication.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {

namespace {

constexpr int kMostDigits = 4;

} // namespace

InputFieldChangeModalView::InputFieldChangeModalView(QObject* parent) : SheetView(parent)
{
    inputField->setDigitsOnly(true);
    inputField->setCharacterLimit(kMostDigits);
    inputField->onSubmit([this] { okButton->click(); });
    cancelButton->onClick([this] { OnInputFieldChangeViewCancel(); });
}

void InputFieldChangeModalView::Start()
{
    logInfo("InputFieldChangeView modalWindowTitle: ", modalWindowTitle->objectName());
    logInfo("InputFieldChangeView inputField: ", inputField->objectName());
    logInfo("InputFieldChangeView okButton: ", okButton->objectName());
    okButtonText->setText(localized("确定", "OK"));
    cancelButtonText->setText(localized("取消", "Cancel"));
}

void InputFieldChangeModalView::ask(const QString& title, const QString& placeholder,
                                    std::function<void(const QString&)> onOk)
{
    modalWindowTitle->setText(title);
    // One field serves every call, so what was typed the last time is cleared first.
    inputField->setText({});
    inputField->setPlaceholder(placeholder);
    inputField->setFocused(true);
    // The text is read at the click, not when ask() runs.
    okButton->onClick([this, onOk = std::move(onOk)] { onOk(inputField->text()); });
    App::showViewFromButtom(this);
}

void InputFieldChangeModalView::close()
{
    inputField->setFocused(false);
    App::hideViewToButtom(this);
}

} // namespace zelmora

#include "moc_InputFieldChangeModalView.cpp"
