/*
 * Parses an indented text into a tree of lines. Each line is first cut into words, and lines
 * without any are dropped, so blank lines and comments may have any indentation. A recursive pass
 * then nests the rest, with all levels taking lines from the front of one shared span.
 */
#include "source/SourceLine.h"

#include "BakeError.h"
#include "Files.h"

#include <QDir>
#include <QRegularExpression>

#include <span>

namespace zelmora::bake {

namespace {

struct IndentedLine {
    qsizetype indent;
    SourceLine line;
};

void splitIntoWords(SourceLine& line, const QString& raw)
{
    // The order of the alternatives matters: a lone quotation mark can match only where a closed
    // quotation could not, which is how an open one is noticed.
    static const QRegularExpression token(R"re("([^"]*)"|#.*|[,;"]|[^\s,;"#]+)re");
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(raw)) {
        if (match.captured().startsWith('#'))
            break;
        if (match.captured() == "\"")
            line.fail("the quotation is not closed");
        // For a quotation the last group is the text between the marks, otherwise it is the whole
        // match. The line press "bench press", 3 # easy gives the words press, bench press, a
        // comma and 3.
        line.words << match.captured(match.lastCapturedIndex());
        end = match.capturedEnd();
    }
    line.text = raw.left(end).trimmed();
}

/// Takes from the front of `lines` all that are indented deeper than `outerIndent`.
std::vector<SourceLine> takeBlock(std::span<IndentedLine>& lines, qsizetype outerIndent)
{
    std::vector<SourceLine> block;
    const qsizetype indent = lines.empty() ? 0 : lines.front().indent;
    while (!lines.empty() && lines.front().indent > outerIndent) {
        // The first line sets the indentation of its block. After indents of 0 and 4, a line at 2
        // is still deeper than 0 but does not equal 4, so it fails.
        if (lines.front().indent != indent)
            lines.front().line.fail("the indentation matches no line above");
        block.push_back(std::move(lines.front().line));
        // The line must be off the span before the recursion, which looks for children at the
        // front.
        lines = lines.subspan(1);
        block.back().children = takeBlock(lines, indent);
    }
    return block;
}

} // namespace

void SourceLine::fail(const QString& message) const
{
    throw BakeError(QString("%1:%2: %3").arg(file, QString::number(number), message));
}

std::vector<SourceLine> parseSource(const QString& text, const QString& file)
{
    std::vector<IndentedLine> lines;
    int number = 0;
    for (const QString& raw : text.split('\n')) {
        SourceLine line{.file = file, .number = ++number};
        splitIntoWords(line, raw);
        // Braces are evaluated from left to right, so the indentation is measured before the line
        // is moved away.
        if (!line.words.isEmpty())
            lines.push_back({raw.indexOf(line.text), std::move(line)});
    }
    std::span<IndentedLine> remaining(lines);
    // An outer indentation of -1 lets lines at column 0 count as deeper.
    return takeBlock(remaining, -1);
}

std::vector<SourceLine> readSource(const QString& path)
{
    return parseSource(QString::fromUtf8(readFile(path)), path);
}

std::vector<SourceLine> readSources(const QString& folder, const QString& pattern)
{
    const QFileInfoList files = QDir(folder).entryInfoList({pattern}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        throw BakeError(QString("no %1 in %2").arg(pattern, folder));

    std::vector<SourceLine> lines;
    for (const QFileInfo& file : files)
        std::ranges::move(readSource(file.filePath()), std::back_inserter(lines));
    return lines;
}

} // namespace zelmora::bake
