#pragma once

#include "platform/stage/model/Transform.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace zelmora {

/// One animation of a model file. It loops.
struct Clip {
    /// A value that changes linearly from key to key.
    template <class Value>
    struct Channel {
        std::vector<float> times; ///< In seconds, rising.
        std::vector<Value> values;

        Value at(float time, const Value& withoutKeys) const
        {
            if (times.empty())
                return withoutKeys;
            const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
            if (next == 0 || next == times.size())
                return next == 0 ? values.front() : values.back();
            return mixed(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
        }
    };

    /// How one node of the file moves.
    struct Track {
        int node = 0;
        Channel<QVector3D> translation;
        Channel<QQuaternion> rotation;
        Channel<QVector3D> scale;

        Transform at(float time, const Transform& rest) const
        {
            return {translation.at(time, rest.translation), rotation.at(time, rest.rotation),
                    scale.at(time, rest.scale)};
        }
    };

    QString name;
    float duration = 0;
    std::vector<Track> tracks;
};

} // namespace zelmora
