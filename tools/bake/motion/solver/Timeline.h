#pragma once

#include "motion/format/Key.h"

#include <span>
#include <type_traits>
#include <vector>

namespace zelmora::bake {

/// An instant between two keys. It blends whatever is asked of the keys, eased so that the body comes to rest at each
/// key that is not passed through, and never overshoots one.
struct Moment {
    const Key* from = nullptr;
    const Key* to = nullptr;
    const Key* before = nullptr; ///< Only when `from` is passed through.
    const Key* after = nullptr;  ///< Only when `to` is passed through.
    float progress = 0;
    float breath = 0; ///< 0 to 1 during a long hold.

    static Moment restingAt(const Key& key) { return {.from = &key, .to = &key}; }

    /// `valueOf` takes a key to a float or a vector.
    template <typename Function>
    auto mix(Function valueOf) const
    {
        const auto start = valueOf(*from);
        if (from == to)
            return start;
        const auto end = valueOf(*to);
        return blend(before ? valueOf(*before) : start, start, end, after ? valueOf(*after) : end);
    }

    /// How far the blend has come, from 0 to 1.
    float eased() const { return blend(before ? -1 : 0, 0, 1, after ? 2 : 1); }

    /// This moment without the outer keys that cannot be blended with the inner two.
    template <typename Predicate>
    Moment among(Predicate isAlike) const
    {
        Moment moment = *this;
        moment.before = before && isAlike(*before) ? before : nullptr;
        moment.after = after && isAlike(*after) ? after : nullptr;
        return moment;
    }

private:
    float blend(float previous, float start, float end, float next) const;
    QVector3D blend(QVector3D previous, QVector3D start, QVector3D end, QVector3D next) const;
};

/// A loop of keys in time. It starts on arriving at the first key.
class Timeline {
public:
    /// The keys must outlive the timeline.
    explicit Timeline(std::span<const Key> keys);

    float duration() const { return m_arrivals.back(); }
    float arrivalAt(std::size_t key) const { return m_arrivals[key]; }
    Moment at(float time) const;

private:
    const Key& key(std::size_t index) const { return m_keys[index % m_keys.size()]; }

    std::span<const Key> m_keys;
    std::vector<float> m_arrivals; ///< One more than there are keys: the return to the first.
};

} // namespace zelmora::bake
