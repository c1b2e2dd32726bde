#pragma once

#include "platform/Language.h"

namespace zelmora {

/// The keys of the first three records whose current name or search words contain the text, whatever its case.
template <typename Table>
QList<typename Table::Key> searchByName(const Table& table, const QString& text)
{
    constexpr int kMostHits = 3;
    QList<typename Table::Key> hits;
    for (const auto& record : table) {
        if (localized(record.NameCN, record.NameEN).contains(text, Qt::CaseInsensitive)
            || record.SearchKey.contains(text, Qt::CaseInsensitive))
            hits += Table::keyOf(record);
        if (hits.size() == kMostHits)
            break;
    }
    return hits;
}

} // namespace zelmora
