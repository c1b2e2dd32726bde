/*
 * Walks along the words of a line with one position that only moves forward. Only word() and
 * accept() advance it, and the other readers test the next word before taking it, so an error
 * quotes the word that did not fit.
 */
#include "source/WordReader.h"

#include <cmath>

namespace zelmora::bake {

bool WordReader::atNumber() const
{
    bool isNumber = false;
    // toFloat also accepts "inf" and "nan", hence the second test. At the end of the line the word
    // is empty and is no number.
    const float value = peek().toFloat(&isNumber);
    return isNumber && std::isfinite(value);
}

QString WordReader::word()
{
    if (atEnd())
        failExpecting("a word");
    return m_line.words[m_next++];
}

float WordReader::number()
{
    if (!atNumber())
        failExpecting("a number");
    return word().toFloat();
}

int WordReader::integer()
{
    bool isInteger = false;
    peek().toInt(&isInteger);
    if (!isInteger)
        failExpecting("a whole number");
    return word().toInt();
}

QVector3D WordReader::vector()
{
    // Braces guarantee the order of the calls, so the words are read as x, y, z.
    return {number(), number(), number()};
}

bool WordReader::accept(const QString& expected)
{
    if (atEnd() || peek() != expected)
        return false;
    ++m_next;
    return true;
}

void WordReader::expect(const QString& expected)
{
    if (!accept(expected))
        failExpecting('"' + expected + '"');
}

void WordReader::expectEnd() const
{
    if (!atEnd())
        failExpecting("the end of the line");
}

void WordReader::failExpecting(const QString& what) const
{
    m_line.fail(QString("expected %1, found %2").arg(what, atEnd() ? "the end of the line" : '"' + peek() + '"'));
}

} // namespace zelmora::bake
