#pragma once

#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"

#include <QHash>
#include <QUrl>

namespace zelmora {

/// What a page says to the app by going to appmsg://<command>?<arguments>.
struct WebMessage {
    QString command;
    QHash<QString, QString> arguments;
};

/// A web page at the foot of the canvas, or all over it. One is made for each page and destroyed when it closes.
class WebView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    WebView();

    CONTROL(Label, toolbarTitle)
    CONTROL(Button, toolbarCloseButton)
    OBSERVABLE(bool, hasToolbar, setHasToolbar, false)
    /// In canvas units; 0 fills the canvas.
    OBSERVABLE(double, dockedHeight, setDockedHeight, 0)
    /// The address to load or, where there is `html`, the address that it is relative to.
    OBSERVABLE(QUrl, url, setUrl, QUrl())
    OBSERVABLE(QString, html, setHtml, QString())
    OBSERVABLE(bool, loading, setLoading, false)

    /// The commands that messages may carry, in their true spelling: QUrl hands them over in lower case.
    QStringList commands;
    Action<const WebMessage&> onMessage;
    /// The user wants it closed; it closes after this.
    Action<> onShouldClose;

    /// Shows an outside page in the desktop's stand-in for a phone's safe-browsing sheet, which sends no messages.
    static void openSafeBrowsing(const QUrl& url);

    /// A packaged page, by its path and query below the folder of pages. An empty path gives that folder.
    static QUrl packagedPage(const QString& path);

    void showToolbar(const QString& title);
    std::shared_ptr<Tween> show();
    void close();

    bool coversCanvas() const override { return active() && dockedHeight() == 0 && offset().isNull(); }

    /// Whether the page may go to `target`. A message is delivered instead of being gone to.
    Q_INVOKABLE bool permitNavigation(const QUrl& target);

private:
    WebMessage messageFrom(const QUrl& link) const;
};

} // namespace zelmora
