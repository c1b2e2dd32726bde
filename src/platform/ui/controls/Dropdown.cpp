/*
 * Gives each option a button that folds the list, stores its position and then reports the pick,
 * while the caption follows the value's change signal.
 */
#include "platform/ui/controls/Dropdown.h"

#include <utility>

namespace zelmora {

Dropdown::Dropdown(QObject* parent) : Button(parent)
{
    onClick([this] { setExpanded(true); });
    dropdownBackdrop->onClick([this] { setExpanded(false); });
    connect(this, &Dropdown::valueChanged, this, [this] { setText(m_options.value(value())); });
}

void Dropdown::setOptions(const QStringList& options)
{
    // Deleted later, since a pick may replace the options while the click of one of these buttons
    // still runs.
    for (const QVariant& button : std::exchange(m_optionButtons, {}))
        button.value<Button*>()->deleteLater();
    m_options = options;
    for (int position = 0; position < options.size(); ++position) {
        auto* button = makeControl<Button>(this, "dropdownOption");
        button->setText(options[position]);
        button->onClick([this, position] {
            setExpanded(false);
            setValue(position);
            onPicked.run(position);
        });
        m_optionButtons.append(QVariant::fromValue(button));
    }
    emit optionsChanged();

    if (value() >= options.size())
        setValue(0);
    // Set directly too, because an unchanged position sends no signal though its text may differ.
    setText(options.value(value()));
}

} // namespace zelmora

#include "moc_Dropdown.cpp"
