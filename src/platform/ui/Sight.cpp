#include "platform/ui/Sight.h"

#include <QQuickItem>

#include <algorithm>
#include <span>

namespace zelmora {

Sight::Sight(QQuickItem& canvas) : m_canvas(canvas)
{
    collect(canvas, canvas.boundingRect());
}

void Sight::collect(QQuickItem& item, QRectF clip)
{
    if (!item.isVisible() || item.opacity() == 0)
        return;
    const QRectF rect = item.mapRectToItem(&m_canvas, QRectF({}, item.size())) & clip;
    if (!rect.isEmpty())
        m_items.push_back({&item, rect, item.property("blocksPointer").toBool()});

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collect(*child, item.clip() ? rect : clip);
}

QQuickItem* Sight::itemAt(QPointF point) const
{
    const auto hit = std::find_if(m_items.rbegin(), m_items.rend(),
                                  [&](const Item& item) { return item.blocksPointer && item.rect.contains(point); });
    return hit == m_items.rend() ? nullptr : hit->item;
}

std::optional<QPointF> Sight::uncoveredPoint(const Item& item, std::optional<QRectF> area) const
{
    static constexpr QPointF kProbes[] = {{0.5, 0.5}, {0.5, 0.1}, {0.5, 0.9}, {0.1, 0.5}, {0.9, 0.5}};

    const QRectF rect = area.value_or(item.rect) & item.rect;
    if (rect.isEmpty())
        return {};
    const std::span paintedLater(&item + 1, m_items.data() + m_items.size());
    for (const QPointF probe : kProbes) {
        const QPointF point = rect.topLeft() + QPointF(probe.x() * rect.width(), probe.y() * rect.height());
        const auto covers = [&](const Item& other) {
            return other.blocksPointer && other.rect.contains(point) && !item.item->isAncestorOf(other.item);
        };
        if (std::ranges::none_of(paintedLater, covers))
            return point;
    }
    return {};
}

} // namespace zelmora
