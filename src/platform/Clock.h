#pragma once

#include <QDateTime>

namespace zelmora {

/// The one clock of the app. It follows the system's until a test or a script takes it over. Main thread only.
class Clock {
public:
    Clock() = delete;

    /// The date and time in UTC.
    static QDateTime now();
    static double unixSeconds();
    /// Seconds since an arbitrary moment. It never runs backwards, whatever happens to the date.
    static double elapsed();

    /// Stops the clock: from here on only advance() moves it.
    static void takeOver();
    /// Lets the clock follow the system's again.
    static void handBack();
    static bool isManual();

    /// Takes the clock over and moves both the date and the elapsed time on.
    static void advance(double seconds);
    /// Takes the clock over and sets the date; the elapsed time stays.
    static void set(const QDateTime& moment);
};

} // namespace zelmora
