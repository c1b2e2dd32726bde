#pragma once

#include "platform/speech/Sound.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace zelmora {

/// How a text is spoken. Rate, pitch and volume are factors on the voice's own.
struct Voice {
    /// A culture such as "zh-CN" or "en". Anything but Chinese is read in English.
    QString language = "en";
    double rate = 1;
    double pitch = 1;
    double volume = 1;
};

/// Turns text into sound with eSpeak NG, off the main thread.
class Synthesiser {
public:
    Synthesiser() = delete;

    /// Loads the library's data, once, and answers whether it can speak.
    static QFuture<bool> prepare();
    /// Gives nothing when the library or the voice is missing.
    static QFuture<std::optional<Sound>> synthesise(const QString& text, const Voice& voice);
};

} // namespace zelmora
