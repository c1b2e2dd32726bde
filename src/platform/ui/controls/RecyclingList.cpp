/*
 * Ties a list in QML to rows made on demand. The model holds only a count, the skin asks for a
 * holder per row and binds it to an index, and the fill action puts the item into it. After a
 * change of count the living rows are filled again, because the model says nothing about contents.
 */
#include "platform/ui/controls/RecyclingList.h"

#include <QMetaMethod>

#include <algorithm>
#include <utility>

namespace zelmora {

/// Only a number of rows. It grows and shrinks at its end and is never reset, which keeps the rows in sight alive.
class RecyclingList::RowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& = {}) const override { return m_count; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

    void setCount(int count)
    {
        if (count > m_count) {
            // Both ends are inclusive: growing from 3 to 5 rows inserts rows 3 to 4.
            beginInsertRows({}, m_count, count - 1);
            m_count = count;
            endInsertRows();
        } else if (count < m_count) {
            beginRemoveRows({}, count, m_count - 1);
            m_count = count;
            endRemoveRows();
        }
    }

private:
    int m_count = 0;
};

RecyclingList::RecyclingList(QObject* parent) : Control(parent), m_model(new RowModel(this))
{
    connect(this, &RecyclingList::draggingChanged, this, [this] { (dragging() ? onBeginDrag : onEndDrag).run(); });
}

int RecyclingList::count() const
{
    return m_model->rowCount();
}

QObject* RecyclingList::model() const
{
    return m_model;
}

void RecyclingList::setCount(int count)
{
    m_model->setCount(count);
    refresh();
}

void RecyclingList::refresh()
{
    // A holder that is deleted with its row leaves a null pointer here.
    std::erase_if(m_holders, [](const auto& holder) { return holder.isNull(); });
    // Runs over a copy, since a fill might lead to new rows, which would grow m_holders during the
    // loop.
    for (const auto& holder : std::vector(m_holders))
        bindViewsHolder(holder, holder->itemIndex());
}

void RecyclingList::scrollTo(int index, Align align)
{
    m_pendingScroll = {index, align};
    // With no listener yet, the request waits until the skin calls deliverScroll().
    if (isSignalConnected(QMetaMethod::fromSignal(&RecyclingList::scrollRequested)))
        deliverScroll();
}

void RecyclingList::deliverScroll()
{
    const auto scroll = std::exchange(m_pendingScroll, std::nullopt);
    if (scroll && count() > 0)
        emit scrollRequested(std::clamp(scroll->index, 0, count() - 1), scroll->align == Align::Centre);
}

BaseListItemViewsHolder* RecyclingList::CreateViewsHolder(QObject* row)
{
    BaseListItemViewsHolder* holder = m_makeHolder(row);
    holder->setObjectName(objectName() + "Row");
    m_holders.emplace_back(holder);
    ++m_rowsMade;
    return holder;
}

void RecyclingList::bindViewsHolder(BaseListItemViewsHolder* holder, int index)
{
    // Set for -1 as well, so that refresh() passes over a row that waits for reuse.
    holder->setItemIndex(index);
    if (index >= 0 && index < count())
        m_fillHolder.run(*holder, index);
}

} // namespace zelmora

#include "moc_RecyclingList.cpp"
