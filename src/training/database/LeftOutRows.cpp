/*
 * Collects the names of left-out rows from any thread in one set behind a lock, and hands them out
 * sorted while emptying the set.
 */
#include "training/database/LeftOutRows.h"

#include <QMutex>
#include <QSet>

#include <algorithm>

namespace zelmora {
namespace {

QMutex guard;
QSet<QString> rows;

} // namespace

void noteLeftOut(const char* table, qint64 key)
{
    const QMutexLocker lock(&guard);
    rows.insert(QString("%1 %2").arg(table).arg(key));
}

QStringList takeLeftOutRows()
{
    const QMutexLocker lock(&guard);
    QStringList taken(rows.begin(), rows.end());
    rows.clear();
    // Sorted as text, so key 10 comes before key 9.
    std::ranges::sort(taken);
    return taken;
}

} // namespace zelmora
