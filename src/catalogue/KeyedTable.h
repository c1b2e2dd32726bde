#pragma once

#include "platform/Failure.h"

#include <QHash>
#include <QVariant>

#include <deque>
#include <vector>

namespace zelmora {

/// Records in the order in which they were added, found by their member `keyMember`. A record never moves.
template <typename Record, auto keyMember>
class KeyedTable {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Record>().*keyMember)>;

    static const Key& keyOf(const Record& record) { return record.*keyMember; }

    KeyedTable() = default;
    explicit KeyedTable(std::vector<Record> records)
    {
        for (Record& record : records)
            set(std::move(record));
    }

    /// Appends the record, or replaces the one that has its key.
    Record& set(Record record)
    {
        if (Record* existing = find(keyOf(record)))
            return *existing = std::move(record);
        m_positions.insert(keyOf(record), m_records.size());
        return m_records.emplace_back(std::move(record));
    }

    bool contains(const Key& key) const { return m_positions.contains(key); }

    /// Null when no record has the key.
    const Record* find(const Key& key) const { return contains(key) ? &at(key) : nullptr; }
    Record* find(const Key& key) { return contains(key) ? &at(key) : nullptr; }

    /// Throws a Failure when no record has the key.
    const Record& at(const Key& key) const { return m_records[positionOf(key)]; }
    Record& at(const Key& key) { return m_records[positionOf(key)]; }

    std::size_t size() const { return m_records.size(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }

private:
    std::size_t positionOf(const Key& key) const
    {
        const auto position = m_positions.constFind(key);
        if (position == m_positions.cend())
            throw Failure("The catalogue has no key '" + QVariant(key).toString() + "'");
        return *position;
    }

    std::deque<Record> m_records;
    QHash<Key, std::size_t> m_positions;
};

} // namespace zelmora
