#pragma once

#include "platform/ui/SheetView.h"
#include "platform/ui/controls/Toggle.h"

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

/// The app's one confirmation dialog.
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

    void ask(Question question);
    /// Shown, or showing, and not answered yet.
    bool isAsking() const { return m_isAsking; }

private:
    void answer(const std::function<void()>& action);

    bool m_isAsking = false;
};

/// Asks the user in the shared dialog, in place of whatever it asked before.
void confirm(Question question);

} // namespace zelmora
