#pragma once

#include <QList>

namespace zelmora {

/// A stretch of mono audio.
struct Sound {
    QList<qint16> samples;
    int samplesPerSecond = 22050;

    double seconds() const { return double(samples.size()) / samplesPerSecond; }
};

} // namespace zelmora
