/*
 * Slides a web page into view and lets it talk to the app through links. permitNavigation()
 * refuses an appmsg link and, while the view is active, hands it to onMessage as a WebMessage.
 * After close() the view is soon deleted, so callers must let go of it.
 */
#include "platform/web/WebView.h"

#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Canvas.h"

#include <QUrlQuery>

namespace zelmora {

namespace {

constexpr double kShowSeconds = 0.4;

} // namespace

WebView::WebView() : View(&canvas())
{
    canvas().place(this, Canvas::Layer::Web);
    toolbarCloseButton->setText(localized("关闭", "Close"));
    toolbarCloseButton->onClick([this] {
        onShouldClose.run();
        close();
    });
}

void WebView::openSafeBrowsing(const QUrl& url)
{
    auto* sheet = new WebView;
    sheet->showToolbar(url.host());
    sheet->setUrl(url);
    sheet->show();
}

QUrl WebView::packagedPage(const QString& path)
{
    // Without the slash after pages, resolving would replace that folder's name instead of going
    // below it.
    return QUrl::fromLocalFile(Settings::current().assetDir + "/pages/").resolved(QUrl(path));
}

void WebView::showToolbar(const QString& title)
{
    toolbarTitle->setText(title);
    setHasToolbar(true);
}

std::shared_ptr<Tween> WebView::show()
{
    // Starts its own height away: docked at 300, it moves from -300 to 0.
    setAnchoredPosition({0, -(dockedHeight() > 0 ? dockedHeight() : size().height())});
    return frameLoop().play(this, {moveTo({0, 0}, kShowSeconds)});
}

void WebView::close()
{
    // Later, because the page may be closing itself from inside one of its own callbacks.
    setActive(false);
    deleteLater();
}

bool WebView::permitNavigation(const QUrl& target)
{
    if (target.scheme() != "appmsg")
        return true;
    // A closed page may still navigate before it is deleted; its messages are dropped.
    if (active())
        onMessage.run(messageFrom(target));
    return false;
}

WebMessage WebView::messageFrom(const QUrl& link) const
{
    WebMessage message{.command = link.host()};
    // A link to OpenShop arrives as openshop and gets its listed spelling back; an unlisted
    // command stays in lower case.
    for (const QString& command : commands) {
        if (command.compare(link.host(), Qt::CaseInsensitive) == 0)
            message.command = command;
    }
    // Of arguments with the same name, the last one wins.
    for (const auto& [name, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded))
        message.arguments.insert(name, value);
    return message;
}

} // namespace zelmora

#include "moc_WebView.cpp"
