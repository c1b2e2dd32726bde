#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zelmora::bake {

/// A line of a text source in `assets/`, with the lines indented under it.
///
/// Words are parted by blanks, a comma or a semicolon is a word of its own, "double quotes" keep blanks inside a word
/// and `#` starts a comment.
struct SourceLine {
    QString file;
    int number = 0;
    QString text; ///< Without indentation or comment.
    QStringList words;
    std::vector<SourceLine> children;

    const QString& keyword() const { return words.front(); }

    /// Throws a `BakeError` that names this line.
    [[noreturn]] void fail(const QString& message) const;
};

/// The outermost lines of a source; `file` is only for errors.
std::vector<SourceLine> parseSource(const QString& text, const QString& file);
std::vector<SourceLine> readSource(const QString& path);

/// The outermost lines of every file of `folder` that matches `pattern`, in the order of the files' names.
std::vector<SourceLine> readSources(const QString& folder, const QString& pattern);

} // namespace zelmora::bake
