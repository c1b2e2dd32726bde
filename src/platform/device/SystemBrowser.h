#pragma once

#include <QObject>
#include <QUrl>

namespace zelmora {

/// Hands web pages to the user's own browser.
class SystemBrowser : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Refuses anything but HTTP and HTTPS, since the desktop would open files and start programs just as readily.
    void open(const QUrl& url);

signals:
    /// A browser took the address. Tests stand in for one with QDesktopServices::setUrlHandler().
    void opened(const QUrl& url);
};

} // namespace zelmora
