#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"

#include <QAbstractListModel>
#include <QPointer>

#include <optional>
#include <vector>

namespace zelmora {

/// A scrolling list that makes only the rows in sight. Its items live in a ListData.
class RecyclingList : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
    Q_PROPERTY(QObject* model READ model CONSTANT)
public:
    enum class Align { Start, Centre };

    explicit RecyclingList(QObject* parent);

    int count() const;
    /// How many rows the skin has made so far. They are reused, so this stays near the number that fit in sight.
    int rowsMade() const { return m_rowsMade; }

    /// Fills the rows in sight again, after their items have changed.
    void refresh();

    /// Takes effect at once or, when the list has not been shown yet, as it first appears. The index is clamped.
    void scrollTo(int index, Align align = Align::Start);

    /// Kept up to date by the skin. The velocity is in canvas units a second, positive towards the end.
    OBSERVABLE(int, firstVisibleIndex, setFirstVisibleIndex, 0)
    OBSERVABLE(double, velocity, setVelocity, 0)
    OBSERVABLE(bool, dragging, setDragging, false)

    Action<> onBeginDrag;
    Action<> onEndDrag;

    // For the skin.
    QObject* model() const;
    Q_INVOKABLE zelmora::BaseListItemViewsHolder* CreateViewsHolder(QObject* row);
    Q_INVOKABLE void bindViewsHolder(zelmora::BaseListItemViewsHolder* holder, int index);
    Q_INVOKABLE void deliverScroll();

signals:
    void scrollRequested(int index, bool centred);

private:
    template <class Item, class Holder>
    friend class ListData;
    class RowModel;

    struct Scroll {
        int index;
        Align align;
    };

    void setCount(int count);

    RowModel* const m_model;
    std::function<BaseListItemViewsHolder*(QObject* row)> m_makeHolder;
    Action<BaseListItemViewsHolder&, int> m_fillHolder;
    std::vector<QPointer<BaseListItemViewsHolder>> m_holders;
    std::optional<Scroll> m_pendingScroll;
    int m_rowsMade = 0;
};

/// The items of a RecyclingList, and how one of them fills a row.
template <class Item, class Holder>
class ListData {
public:
    ListData(RecyclingList* list, std::function<void(Holder&, const Item&)> fill) : m_list(list)
    {
        list->m_makeHolder = [](QObject* row) { return new Holder(row); };
        list->m_fillHolder([this, fill = std::move(fill)](BaseListItemViewsHolder& holder, int index) {
            fill(static_cast<Holder&>(holder), m_items.at(index));
        });
    }
    ListData(const ListData&) = delete;
    ListData& operator=(const ListData&) = delete;

    /// Replaces all items. The list stays scrolled where it is, as far as the new items reach.
    void ResetItems(std::vector<Item> items)
    {
        m_items = std::move(items);
        m_list->setCount(size());
    }

    int size() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item>& items() const { return m_items; }
    const Item& operator[](int index) const { return m_items.at(index); }
    /// Call RecyclingList::refresh() after changing an item.
    Item& operator[](int index) { return m_items.at(index); }

private:
    RecyclingList* m_list;
    std::vector<Item> m_items;
};

} // namespace zelmora
