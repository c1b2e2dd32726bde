#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace zelmora {

/// Reads the columns of a row into `fields`, from left to right. An empty column gives 0 or an empty text, and a list
/// is stored joined by commas.
template <class... Fields>
void readColumns(const QSqlQuery& row, Fields&... fields)
{
    int column = 0;
    const auto read = [&]<class Field>(Field& field) {
        if constexpr (std::is_same_v<Field, QStringList>)
            field = row.value(column++).toString().split(u',');
        else if constexpr (std::is_integral_v<Field>) // The driver's own type, which spares a slow conversion.
            field = Field(row.value(column++).toLongLong());
        else
            field = row.value(column++).value<Field>();
    };
    (read(fields), ...);
}

} // namespace zelmora
