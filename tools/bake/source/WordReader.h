#pragma once

#include "source/SourceLine.h"

#include <QVector3D>

namespace zelmora::bake {

/// Reads the words of a line from left to right. Whatever is missing or malformed fails with the line's place.
class WordReader {
public:
    /// Starts after the line's keyword unless told otherwise. The line must outlive the reader.
    explicit WordReader(const SourceLine& line, qsizetype firstWord = 1) : m_line(line), m_next(firstWord) {}

    const SourceLine& line() const { return m_line; }
    bool atEnd() const { return m_next >= m_line.words.size(); }

    /// The next word without taking it; empty at the end.
    QString peek() const { return m_line.words.value(m_next); }
    bool atNumber() const;

    QString word();
    float number();
    int integer();
    QVector3D vector();

    /// Takes the next word if it is `expected`.
    bool accept(const QString& expected);
    void expect(const QString& expected);
    void expectEnd() const;

    /// Fails, saying what should have stood where the next word stands.
    [[noreturn]] void failExpecting(const QString& what) const;

private:
    const SourceLine& m_line;
    qsizetype m_next;
};

} // namespace zelmora::bake
