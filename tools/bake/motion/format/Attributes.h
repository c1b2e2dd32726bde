#pragma once

#include "motion/format/Key.h"
#include "source/WordReader.h"

#include <functional>
#include <vector>

namespace zelmora::bake {

/// The words that a statement understands, each with what it reads and sets.
class Attributes {
public:
    explicit Attributes(WordReader& words) : m_words(words) {}

    Attributes& action(const QString& word, std::function<void()> read);
    Attributes& number(const QString& word, float& value);
    Attributes& number(const QString& word, std::optional<float>& value);
    Attributes& attitude(Attitude& attitude);

    /// `at` and `by` with a point and an offset, each optional, and `x`, `y` and `z` for one part of the offset.
    Attributes& place(Place& place, std::function<void()> onPlaced = {});

    /// Reads to the end of the statement.
    void read();

    /// Three numbers, or words that add up, such as `down out`.
    QVector3D direction();

    template <typename T>
    T choice(const std::vector<std::pair<QString, T>>& options)
    {
        QStringList names;
        for (const auto& [name, value] : options) {
            if (m_words.accept(name))
                return value;
            names << name;
        }
        m_words.failExpecting("one of " + names.join(", "));
    }

private:
    WordReader& m_words;
    std::vector<std::pair<QString, std::function<void()>>> m_actions;
};

} // namespace zelmora::bake
