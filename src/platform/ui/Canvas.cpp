#include "platform/ui/Canvas.h"

#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/loop/FrameLoop.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <algorithm>

namespace zelmora {

namespace {

constexpr double kViewsPerLayer = 1e6;

Canvas* theCanvas = nullptr;

template <class Type>
std::unique_ptr<Type> instantiate(QQmlEngine& engine, const QString& name, const QVariantMap& properties)
{
    QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Zelmora/" + name + ".qml"));
    // Qt crashes when asked to create from a file that did not compile.
    auto* object =
        component.isReady() ? qobject_cast<Type*>(component.createWithInitialProperties(properties)) : nullptr;
    if (!object)
        throw Failure(component.errorString());
    return std::unique_ptr<Type>(object);
}

} // namespace

Canvas& canvas()
{
    return *theCanvas;
}

Canvas::Canvas(QSize windowSize)
{
    theCanvas = this;
    m_engine.addImportPath("qrc:/qt/qml");
    m_window = instantiate<QQuickWindow>(m_engine, "CanvasWindow",
                                         {{"width", windowSize.width()}, {"height", windowSize.height()}});
    m_item = m_window->property("canvas").value<QQuickItem*>();

    connect(m_item, &QQuickItem::heightChanged, this, [this] {
        for (const Entry& entry : m_stack)
            entry.view->setSize(size());
    });
    // Once a frame, not at each move: a page switch passes through states that nobody should pay a layout for.
    connect(&frameLoop(), &FrameLoop::frameEnded, this, &Canvas::updateStack);
}

Canvas::~Canvas()
{
    clear();
    theCanvas = nullptr;
}

void Canvas::clear()
{
    // The layouts go before the views that they are bound to.
    m_stack.clear();
    qDeleteAll(findChildren<View*>(Qt::FindDirectChildrenOnly));
}

QSizeF Canvas::size() const
{
    return m_item->size();
}

double Canvas::pixelsPerUnit() const
{
    return m_window->width() * m_window->effectiveDevicePixelRatio() / kWidth;
}

QImage Canvas::grab(const View* alone) const
{
    const auto entry = std::ranges::find(m_stack, alone, &Entry::view);
    if (entry == m_stack.end() || !entry->layout)
        return m_window->grabWindow();

    // Lifted for this picture only, which never reaches the screen.
    entry->layout->setZ(m_stack.back().z + 1);
    const QImage picture = m_window->grabWindow();
    entry->layout->setZ(entry->z);
    return picture;
}

void Canvas::place(View* view, Layer layer)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QString::fromLatin1(view->metaObject()->className()).section("::", -1));
    view->setSize(size());

    const double z = static_cast<int>(layer) * kViewsPerLayer + ++m_viewsPlaced;
    m_stack.insert(std::ranges::upper_bound(m_stack, layer, {}, &Entry::layer), {view, layer, z});
    connect(view, &QObject::destroyed, this,
            [this, view] { std::erase_if(m_stack, [view](const Entry& entry) { return entry.view == view; }); });
}

void Canvas::updateStack()
{
    bool covered = false;
    for (auto entry = m_stack.rbegin(); entry != m_stack.rend(); ++entry) {
        entry->view->setCovered(covered);
        covered = covered || entry->view->coversCanvas();
        if (entry->view->inSight() && !entry->layout)
            instantiateLayout(*entry);
    }
}

void Canvas::instantiateLayout(Entry& entry)
{
    const QVariant view = QVariant::fromValue(entry.view);
    try {
        entry.layout = instantiate<QQuickItem>(
            m_engine, entry.view->layoutName(),
            {{"view", view}, {"control", view}, {"z", entry.z}, {"parent", QVariant::fromValue(m_item)}});
    } catch (const Failure& failure) {
        logError(failure.what());
        entry.layout = std::make_unique<QQuickItem>();
    }
}

} // namespace zelmora

#include "moc_Canvas.cpp"
