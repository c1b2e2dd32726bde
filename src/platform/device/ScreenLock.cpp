/*
 * Asks the screensaver service for a hold, keeps the cookie it answers with, and gives that cookie
 * back to end the hold.
 */
#include "platform/device/ScreenLock.h"

#include "platform/device/DesktopService.h"

#include <QCoreApplication>

namespace zelmora {
namespace {

constexpr auto kScreenSaver = "org.freedesktop.ScreenSaver";

void release(uint cookie)
{
    callDesktopService(kScreenSaver, "UnInhibit", {cookie});
}

} // namespace

void ScreenLock::keepAwake(bool awake)
{
    // Repeating the current wish sends nothing, so holds do not pile up.
    if (std::exchange(m_isKeptAwake, awake) == awake)
        return;
    if (awake) {
        callDesktopService(kScreenSaver, "Inhibit", {QCoreApplication::applicationName(), QString("In use")}, this,
                           [this](const QVariant& cookie) { onInhibited(cookie.toUInt()); });
    } else if (m_cookie) {
        release(*std::exchange(m_cookie, std::nullopt));
    }
}

// If on, off and on again precede the first answer, two cookies arrive: the first is kept, the
// second released at once.
void ScreenLock::onInhibited(uint cookie)
{
    // The answer may come after the wish was withdrawn, or withdrawn and made again.
    if (m_isKeptAwake && !m_cookie)
        m_cookie = cookie;
    else
        release(cookie);
}

} // namespace zelmora
