#pragma once

#include "platform/ui/controls/Button.h"

#include <QStringList>

namespace zelmora {

/// A button that shows the chosen one of several options and unfolds them on a tap.
class Dropdown : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
    Q_PROPERTY(QVariantList optionButtons MEMBER m_optionButtons NOTIFY optionsChanged)
public:
    explicit Dropdown(QObject* parent);

    /// The chosen option's position, from 0.
    OBSERVABLE(int, value, setValue, 0)
    OBSERVABLE(bool, expanded, setExpanded, false)
    CONTROL(Button, dropdownBackdrop)

    /// Keeps the chosen position where the new options have one.
    void setOptions(const QStringList& options);

    /// The user has picked an option; setValue() alone does not run this.
    Action<int> onPicked;

signals:
    void optionsChanged();

private:
    QStringList m_options;
    QVariantList m_optionButtons;
};

} // namespace zelmora
