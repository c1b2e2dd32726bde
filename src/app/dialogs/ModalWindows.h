#pragma once

#include "platform/ui/SheetView.h"
#include "platform/ui/controls/Toggle.h"

#include <deque>
#include <functional>

namespace zelmora {

/// One use of the shared dialog. An empty title, content or check-box caption hides that part.
struct Question {
    QString title;
    QString content;
    QString checkbox;
    bool checked = false;
    /// "OK" and "Cancel" in the current language when empty.
    QString ok;
    QString cancel;
    /// False for a message that only needs to be read, which shows OK alone.
    bool hasCancel = true;
    /// Either runs as the dialog starts to slide away.
    std::function<void()> onOk;
    std::function<void()> onCancel;
};

/// The app's one confirmation dialog. Questions wait their turn: each is shown once the one before has been answered
/// and has slid away, so that an answer is never lost to a question that came later.
class ModalWindows : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using SheetView::SheetView;

    CONTROL(Label, title)
    CONTROL(Label, contentText)
    CONTROL(Toggle, checkbox)
    CONTROL(Label, checkboxText)
    CONTROL(Button, okButton)
    CONTROL(Label, okButtonText)
    CONTROL(Button, cancelButton)
    CONTROL(Label, cancelButtonText)

    /// Shows the question now, or after those before it. One that asks what is up or waiting already is not asked
    /// twice.
    void ask(Question question);
    /// A question is up, on its way, or waiting.
    bool isAsking() const { return m_state != State::Idle || !m_waiting.empty(); }

private:
    enum class State {
        Idle,
        /// Shown, or on its way in, and not answered yet.
        Asking,
        /// Answered and sliding away.
        Leaving,
    };

    void show(Question question);
    void answer(const std::function<void()>& action);
    void showNext();
    bool asksAlready(const Question& question) const;

    State m_state = State::Idle;
    /// The texts of the question up, to know it again.
    Question m_shown;
    std::deque<Question> m_waiting;
};

/// Asks the user in the shared dialog, once whatever it asks before has been answered.
void confirm(Question question);

} // namespace zelmora
