/*
 * Builds a table of words for one statement and then reads the statement by it. Callers chain
 * action(), number(), attitude() and place() first; read() afterwards runs the matching action for
 * each word in turn. The actions keep references to the values they set, so these must outlive
 * read().
 */
#include "motion/format/Attributes.h"

namespace zelmora::bake {

Attributes& Attributes::action(const QString& word, std::function<void()> read)
{
    m_actions.emplace_back(word, std::move(read));
    return *this;
}

Attributes& Attributes::number(const QString& word, float& value)
{
    return action(word, [this, &value] { value = m_words.number(); });
}

Attributes& Attributes::number(const QString& word, std::optional<float>& value)
{
    return action(word,
                  [this, &value] { value = m_words.accept("off") ? std::nullopt : std::optional(m_words.number()); });
}

Attributes& Attributes::attitude(Attitude& attitude)
{
    return number("turn", attitude.turn)
        .number("pitch", attitude.pitch)
        .number("roll", attitude.roll)
        .number("spin", attitude.spin);
}

Attributes& Attributes::place(Place& place, std::function<void()> onPlaced)
{
    for (const bool ownAxes : {true, false}) {
        action(ownAxes ? "at" : "by", [this, &place, ownAxes, onPlaced] {
            // Both parts are optional: a number straight after the word means that no point is
            // named. The offset is reset too, so an x, y or z written before at or by is lost.
            place.point = m_words.atNumber() ? QString() : m_words.word();
            place.offset = m_words.atNumber() ? m_words.vector() : QVector3D();
            place.ownAxes = ownAxes;
            if (onPlaced)
                onPlaced();
        });
    }
    return number("x", place.offset[0]).number("y", place.offset[1]).number("z", place.offset[2]);
}

void Attributes::read()
{
    while (!m_words.atEnd()) {
        if (!m_words.accept(","))
            choice(m_actions)();
    }
}

QVector3D Attributes::direction()
{
    static const std::map<QString, QVector3D> kWords{{"out", {1, 0, 0}},     {"in", {-1, 0, 0}},
                                                     {"up", {0, 1, 0}},      {"down", {0, -1, 0}},
                                                     {"forward", {0, 0, 1}}, {"back", {0, 0, -1}}};
    QVector3D sum = m_words.atNumber() ? m_words.vector() : QVector3D();
    while (kWords.contains(m_words.peek()))
        sum += kWords.at(m_words.word());
    // Words that cancel out, such as up down, end here as well. up out adds to (1, 1, 0), which
    // becomes about (0.71, 0.71, 0).
    if (sum.isNull())
        m_words.failExpecting("a direction: three numbers, or any of in, out, up, down, forward and back");
    return sum.normalized();
}

} // namespace zelmora::bake
