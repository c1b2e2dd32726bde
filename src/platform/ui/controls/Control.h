#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

/// Declares a control as a member of a screen, as a constant property for its layout, and under its own name.
#define CONTROL(Type, name)                                                                                            \
    Q_PROPERTY(zelmora::Type* name MEMBER name CONSTANT)                                                               \
    Type* const name = zelmora::makeControl<Type>(this, #name);

/// Declares a value that a layout can bind to: its getter, its setter and its change signal.
#define OBSERVABLE(Type, name, setter, initial)                                                                        \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                                  \
private:                                                                                                               \
    Type m_##name = initial;                                                                                           \
                                                                                                                       \
public:                                                                                                                \
    Type name() const                                                                                                  \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void setter(Type const& value)                                                                                     \
    {                                                                                                                  \
        if (m_##name == value)                                                                                         \
            return;                                                                                                    \
        m_##name = value;                                                                                              \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();

namespace zelmora {

template <class Type>
Type* makeControl(QObject* owner, const char* name)
{
    auto* control = new Type(owner);
    control->setObjectName(QLatin1String(name));
    return control;
}

/// The state of something on the screen. C++ writes it; a QML skin shows it and passes the user's input back.
class Control : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
    Q_PROPERTY(bool hasColor READ hasColor NOTIFY colorChanged)
public:
    using QObject::QObject;

    /// An inactive control is neither drawn nor hit.
    OBSERVABLE(bool, active, setActive, true)
    OBSERVABLE(double, scale, setScale, 1)
    /// Until one is set, the skin's own colour shows.
    OBSERVABLE(QColor, color, setColor, QColor())

    bool hasColor() const { return m_color.isValid(); }
};

} // namespace zelmora
