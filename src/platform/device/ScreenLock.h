#pragma once

#include <QObject>

#include <optional>

namespace zelmora {

/// Keeps the screen from going to sleep, by holding the desktop's screensaver off.
class ScreenLock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ScreenLock() override { keepAwake(false); }

    void keepAwake(bool awake);
    bool isKeptAwake() const { return m_isKeptAwake; }

private:
    void onInhibited(uint cookie);

    bool m_isKeptAwake = false;
    /// The screensaver's receipt for the hold in force.
    std::optional<uint> m_cookie;
};

} // namespace zelmora
