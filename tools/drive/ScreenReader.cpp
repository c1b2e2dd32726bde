/*
 * Turns what the canvas shows at the moment of the call into a list of controls that can be named,
 * read and tapped. Each reading takes a new Sight of the canvas item and keeps nothing for the
 * next. Skins are read straight from their properties, but a web page has to be asked by a script,
 * and waiting for its answer runs the event loop. The same question, with its answer dropped,
 * tells when a page has caught up with its input.
 */
#include "ScreenReader.h"

#include "platform/ui/Sight.h"
#include "platform/ui/controls/Label.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>

namespace zelmora {

namespace {

// Both are real milliseconds, which the driver's own clock neither shortens nor stretches.
constexpr int kPatienceWithScriptMs = 5000;
constexpr int kTimeToReactMs = 250;

// Gives the boxes in the page's own pixels. A link broken over two lines counts once, by its first
// box, and a link without a box is left out.
constexpr auto kDescribePage = R"(JSON.stringify({
    width: innerWidth,
    text: document.body ? document.body.innerText : "",
    links: [...document.links].flatMap(link => [...link.getClientRects()].slice(0, 1).map(box =>
        ({text: link.ariaLabel ?? link.innerText.trim(), x: box.x, y: box.y, w: box.width, h: box.height})))
}))";

bool isWebPage(const Sight::Item& seen)
{
    return seen.item->inherits("QQuickWebEngineView");
}

// Gives an empty object if the page goes away or does not answer in time, so callers have to
// manage with default values.
QJsonObject describePage(QQuickItem& page, QQmlEngine& engine)
{
    QJSValue answer = engine.newObject();
    // The page may be destroyed while the wait below handles events; the guard is then null and
    // ends the wait. The script sets "json" even for an empty result, since the wait looks only
    // for the property.
    const QPointer guard(&page);
    engine.evaluate("(page, script, answer) => page.runJavaScript(script, json => answer.json = json || '')")
        .call({engine.toScriptValue(&page), kDescribePage, answer});
    std::ignore = QTest::qWaitFor([&] { return !guard || answer.hasProperty("json"); }, kPatienceWithScriptMs);
    return QJsonDocument::fromJson(answer.property("json").toString().toUtf8()).object();
}

void readPage(const Sight& sight, const Sight::Item& page, QQmlEngine& engine, std::vector<SeenControl>& controls)
{
    const auto touchPoint = sight.uncoveredPoint(page);
    if (!touchPoint)
        return;
    const QJsonObject description = describePage(*page.item, engine);
    controls.push_back({"webPage", description["text"].toString(), page.rect, *touchPoint});

    // A page 360 units wide that reports 720 pixels gives 0.5, so a link at x = 100 starts 50
    // units from the page's left edge. Without an answer the divisor is 1 and there are no links
    // to place.
    const double unitsPerPixel = page.rect.width() / description["width"].toDouble(1);
    for (const QJsonValue link : description["links"].toArray()) {
        const QRectF rect(page.rect.topLeft() + QPointF(link["x"].toDouble(), link["y"].toDouble()) * unitsPerPixel,
                          QSizeF(link["w"].toDouble(), link["h"].toDouble()) * unitsPerPixel);
        if (const auto point = sight.uncoveredPoint(page, rect))
            controls.push_back({"link", link["text"].toString(), rect & page.rect, *point, true});
    }
}

/// A skin is an item with the properties `control` and, if it shows or stands for a text, `caption`.
std::optional<SeenControl> readSkin(const Sight& sight, const Sight::Item& skin)
{
    // Items that are not skins drop out here, as a missing property casts to null.
    const auto* control = qobject_cast<Control*>(skin.item->property("control").value<QObject*>());
    const auto touchPoint = control ? sight.uncoveredPoint(skin) : std::nullopt;
    if (!touchPoint)
        return {};

    QString text = skin.item->property("caption").toString();
    // A rich caption holds markup, while a search by text has to match what a person reads.
    if (const auto* label = skin.item->property("label").value<Label*>(); label && label->richText())
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return SeenControl{control->objectName(), text, skin.rect, *touchPoint, skin.blocksPointer};
}

} // namespace

std::vector<SeenControl> readScreen(Canvas& canvas)
{
    const Sight sight(canvas.item());
    std::vector<SeenControl> controls;
    for (const Sight::Item& seen : sight.items()) {
        if (const auto control = readSkin(sight, seen))
            controls.push_back(*control);
    }
    // Last, and only the topmost page: asking it runs the event loop, after which the other items may be gone.
    if (const auto page = std::ranges::find_if(sight.items().rbegin(), sight.items().rend(), isWebPage);
        page != sight.items().rend())
        readPage(sight, *page, canvas.engine(), controls);

    // Rounding keeps a row together: at y = 99.8 and 100.2 both controls count as 100 and sort by
    // x.
    std::ranges::stable_sort(controls, {}, [](const SeenControl& control) {
        return std::pair(qRound(control.rect.y()), qRound(control.rect.x()));
    });
    return controls;
}

std::optional<SeenControl> firstWith(const std::vector<SeenControl>& controls, QString SeenControl::*field,
                                     const QString& wanted)
{
    // Two passes, so a label higher up never wins over a tappable control with the same text.
    for (const bool isTappable : {true, false}) {
        for (const SeenControl& control : controls) {
            if (control.isTappable == isTappable && control.*field == wanted)
                return control;
        }
    }
    return {};
}

bool isAnythingFlung(Canvas& canvas)
{
    return std::ranges::any_of(Sight(canvas.item()).items(), [](const Sight::Item& seen) {
        return seen.item->inherits("QQuickFlickable") && seen.item->property("moving").toBool();
    });
}

bool isOverWebPage(Canvas& canvas, QPointF point)
{
    return std::ranges::any_of(Sight(canvas.item()).items(),
                               [&](const Sight::Item& seen) { return isWebPage(seen) && seen.rect.contains(point); });
}

void letWebPagesReact(Canvas& canvas)
{
    const Sight sight(canvas.item());
    const auto page = std::ranges::find_if(sight.items().rbegin(), sight.items().rend(), isWebPage);
    if (page == sight.items().rend())
        return;
    // Only the arrival of the answer matters here; the wait after it leaves the page time to draw.
    describePage(*page->item, canvas.engine());
    QTest::qWait(kTimeToReactMs);
}

} // namespace zelmora
