/*
 * Holds the state of a slider and turns its value changes and the calls at either end of a drag
 * into actions.
 */
#pragma once

#include "platform/ui/controls/Action.h"
#include "platform/ui/controls/Control.h"

namespace zelmora {

/// A slider that also reports the start and the end of a drag.
class MySlider : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    explicit MySlider(QObject* parent) : Control(parent)
    {
        // Goes by the change signal, so it also runs for setValue() from code, but not when the
        // value stays the same.
        connect(this, &MySlider::valueChanged, this, [this] { onValueChanged.run(value()); });
    }

    OBSERVABLE(double, value, setValue, 0)
    OBSERVABLE(double, minValue, setMinValue, 0)
    OBSERVABLE(double, maxValue, setMaxValue, 1)
    OBSERVABLE(bool, wholeNumbers, setWholeNumbers, false)

    Action<double> onValueChanged;
    Action<> beiginDrag;
    Action<> endDrag;

    Q_INVOKABLE void OnBeginDrag() const { beiginDrag.run(); }
    Q_INVOKABLE void OnEndDrag() const { endDrag.run(); }
};

} // namespace zelmora
