#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace zelmora {

struct DateTimeExtensions {
    /// The start of the last `startOfWeek` day on or before `dt`, in the time zone of `dt`.
    static QDateTime StartOfWeek(const QDateTime& dt, Qt::DayOfWeek startOfWeek)
    {
        constexpr int kDaysInWeek = 7;
        const int daysSince = (dt.date().dayOfWeek() - startOfWeek + kDaysInWeek) % kDaysInWeek;
        return dt.date().addDays(-daysSince).startOfDay(dt.timeZone());
    }
};

} // namespace zelmora
