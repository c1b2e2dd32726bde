/*
 * Synthesises a chime sample by sample, by adding up decaying sine waves that start one after
 * another. A name it does not know gives no sound.
 */
#include "platform/device/NotificationSound.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace zelmora {
namespace {

constexpr std::array kNotesInHertz{783.99, 987.77, 1318.51};
// The notes start at 0, 0.14 and 0.28 seconds and overlap while they fade.
constexpr double kSecondsBetweenNotes = 0.14;
constexpr double kSeconds = 1.3;
constexpr double kNoteLoudness = 0.4;

/// A struck note `age` seconds on: a quick swell, which avoids a click, and a long fade.
double note(double hertz, double age)
{
    constexpr double kSwellSeconds = 0.004;
    constexpr double kFadeSeconds = 0.17;
    if (age < 0)
        return 0;
    // After 4 ms the swell has reached about 63 %; after 170 ms the fade is down to about 37 %.
    const double envelope = (1 - std::exp(-age / kSwellSeconds)) * std::exp(-age / kFadeSeconds);
    return envelope * std::sin(2 * std::numbers::pi * hertz * age);
}

} // namespace

std::optional<Sound> notificationSound(const QString& name)
{
    if (name != "notification_sound")
        return std::nullopt;
    Sound chime;
    while (chime.seconds() < kSeconds) {
        double level = 0;
        for (std::size_t index = 0; index < kNotesInHertz.size(); ++index)
            level += note(kNotesInHertz[index], chime.seconds() - index * kSecondsBetweenNotes);
        // When the third note starts, the others have faded to at most 0.44 and 0.19, so the sum
        // stays below 1.64 and, times 0.4, within the range of qint16.
        chime.samples += qint16(level * kNoteLoudness * std::numeric_limits<qint16>::max());
    }
    return chime;
}

} // namespace zelmora
