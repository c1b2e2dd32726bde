#pragma once

#include "platform/ui/View.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace zelmora {

/// The window and the stack of views in it. The canvas is 1080 units wide and its height follows the window.
/// A view's layout is instantiated when the view first comes into sight, which keeps the start short.
class Canvas : public QObject {
    Q_OBJECT
public:
    static constexpr double kWidth = 1080;

    /// Within a layer, a view placed later lies above.
    enum class Layer { Screens, Web, Alerts };

    explicit Canvas(QSize windowSize);
    ~Canvas() override;

    template <class ViewType>
    ViewType* add(Layer layer = Layer::Screens)
    {
        auto* view = new ViewType(this);
        place(view, layer);
        return view;
    }

    /// Stacks a view that has another owner; it leaves the canvas when it is destroyed.
    void place(View* view, Layer layer = Layer::Screens);

    /// Destroys every layout and the views that the canvas owns.
    void clear();

    QQuickWindow& window() const { return *m_window; }
    QQmlEngine& engine() { return m_engine; }
    /// The item whose coordinates are canvas units from the top left.
    QQuickItem& item() const { return *m_item; }
    QSizeF size() const;
    /// Pixels of the screen to a canvas unit.
    double pixelsPerUnit() const;

    /// Draws a picture of the window. With `alone`, a view that fills the canvas, nothing else is in it.
    QImage grab(const View* alone = nullptr) const;

private:
    struct Entry {
        View* view;
        Layer layer;
        double z;
        std::unique_ptr<QQuickItem> layout;
    };

    void updateStack();
    void instantiateLayout(Entry& entry);

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_item = nullptr;
    std::vector<Entry> m_stack; ///< From the bottom up.
    int m_viewsPlaced = 0;
};

/// The canvas of the scene that is alive.
Canvas& canvas();

} // namespace zelmora
