#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QQuickItem;

namespace zelmora {

/// What of the canvas a person can see and touch at this moment. An item hides what is painted before it if it has the
/// property `blocksPointer`; all coordinates are canvas units.
class Sight {
public:
    struct Item {
        QQuickItem* item;
        QRectF rect; ///< The part inside the window and inside every clipping ancestor.
        bool blocksPointer;
    };

    explicit Sight(QQuickItem& canvas);

    /// The visible items, in the order in which they are painted.
    const std::vector<Item>& items() const { return m_items; }

    /// The item that a touch at this point reaches, or none.
    QQuickItem* itemAt(QPointF point) const;

    /// A point of `area` (by default the whole item) that nothing but the item's own children covers; its centre if
    /// that will do.
    std::optional<QPointF> uncoveredPoint(const Item& item, std::optional<QRectF> area = {}) const;

private:
    void collect(QQuickItem& item, QRectF clip);

    QQuickItem& m_canvas;
    std::vector<Item> m_items;
};

} // namespace zelmora
