/*
 * Checks the address before the desktop sees it, and emits opened() only if the desktop accepted
 * it; otherwise it logs a warning.
 */
#include "platform/device/SystemBrowser.h"

#include "platform/Log.h"
#include "platform/net/WebAddress.h"

#include <QDesktopServices>

namespace zelmora {

void SystemBrowser::open(const QUrl& url)
{
    if (!isWebAddress(url))
        logWarning("Not a web address, so not opened: ", url);
    else if (!QDesktopServices::openUrl(url))
        logWarning("No browser could open ", url);
    else
        emit opened(url);
}

} // namespace zelmora
