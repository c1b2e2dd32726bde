/*
 * Edits a text and lays it out for a skin to draw. The laid-out text is the typed one with the
 * input method's preedit put in at the cursor, so positions come in two kinds, typed and shown,
 * which toShown() and positionAt() convert. layOut() rebuilds symbols, lines, pieces and scroll in
 * that order after each change of text, font, wrapping or size. Keys, paste and commits change the
 * text through insert() or removeRange(), which end in edit(), where the undo step is recorded.
 * TextPieces passes the result on as a model and reports only the rows that an edit touched.
 */
#include "platform/ui/skins/TypedText.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zelmora {

namespace {

/// A piece holds at most this many symbols. It ends sooner after a space, or after a symbol that the text itself
/// chooses, so that an edit changes only the pieces about it and those after it keep their text.
constexpr int kMostSymbolsPerPiece = 16;
// A symbol whose hash is divisible by this ends its piece. The choice depends on the symbol and
// not on its position, so the cuts stay in place when text before them grows or shrinks.
constexpr size_t kSymbolsPerPieceOnAverage = 8;
constexpr qsizetype kMostMeasuresKept = 20'000;
constexpr qsizetype kMostEditsUndone = 100;
constexpr double kCursorWidth = 4;

bool isLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r' || character == QChar::ParagraphSeparator
           || character == QChar::LineSeparator;
}

/// What a keyboard's control keys type, such as Ctrl and a letter, is not text.
QString typedCharacters(const QString& typed, bool keepsLineBreaks)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar character : typed) {
        // Tested before the category, because a newline is itself a control character and would be
        // dropped.
        if (isLineBreak(character))
            kept += keepsLineBreaks ? QChar(u'\n') : QChar(u' ');
        else if (character.category() != QChar::Other_Control)
            kept += character;
    }
    return kept;
}

/// At most `longest` of the text, ending at a whole symbol.
QString cutToWholeSymbols(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    if (longest <= 0)
        return {};
    // One character past the limit shows whether a symbol runs across it. With a limit of 4 and a
    // surrogate pair at 3 and 4, position 4 is no boundary and the text is cut to 3.
    QTextBoundaryFinder symbols(QTextBoundaryFinder::Grapheme, text.first(longest + 1));
    symbols.setPosition(longest);
    return text.first(symbols.isAtBoundary() ? longest : std::max<qsizetype>(symbols.toPreviousBoundary(), 0));
}

} // namespace

QVariant TextPieces::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_pieces.size())
        return {};
    const TextPiece& piece = m_pieces[size_t(index.row())];
    switch (role) {
    case PieceRole:
        return piece.text;
    case LeftRole:
        return piece.position.x();
    case BaselineRole:
        return piece.position.y();
    default:
        return {};
    }
}

QHash<int, QByteArray> TextPieces::roleNames() const
{
    return {{PieceRole, "piece"}, {LeftRole, "pieceX"}, {BaselineRole, "pieceBaseline"}};
}

// Compares the texts from both ends, adds or removes rows only for the difference in the middle,
// and then overwrites what still differs. From A B C to A X Y C, head and tail are 1 and one
// middle row is kept, so Y is inserted as row 2 and row 1 then changes from B to X.
void TextPieces::replace(std::vector<TextPiece> pieces)
{
    // The rows before the first changed piece and after the last stay; of those between, the ones that are left
    // take the new texts, and the rest are added or removed.
    const auto sameText = [](const TextPiece& one, const TextPiece& other) { return one.text == other.text; };
    size_t head = 0;
    while (head < m_pieces.size() && head < pieces.size() && sameText(m_pieces[head], pieces[head]))
        ++head;
    size_t tail = 0;
    // Stops where the head ends, so that no row counts twice: from A A to A, the head is 1 and the
    // tail 0.
    while (tail < m_pieces.size() - head && tail < pieces.size() - head
           && sameText(m_pieces[m_pieces.size() - 1 - tail], pieces[pieces.size() - 1 - tail]))
        ++tail;
    const size_t oldMiddle = m_pieces.size() - head - tail;
    const size_t newMiddle = pieces.size() - head - tail;
    const size_t kept = std::min(oldMiddle, newMiddle);

    if (newMiddle < oldMiddle) {
        beginRemoveRows({}, int(head + kept), int(head + oldMiddle - 1));
        m_pieces.erase(m_pieces.begin() + qsizetype(head + kept), m_pieces.begin() + qsizetype(head + oldMiddle));
        endRemoveRows();
    } else if (newMiddle > oldMiddle) {
        beginInsertRows({}, int(head + kept), int(head + newMiddle - 1));
        m_pieces.insert(m_pieces.begin() + qsizetype(head + kept), pieces.begin() + qsizetype(head + kept),
                        pieces.begin() + qsizetype(head + newMiddle));
        endInsertRows();
    }
    // Every row now stands for the piece of the same index; tell of those whose text or place changed.
    qsizetype firstChanged = -1;
    qsizetype lastChanged = -1;
    for (size_t row = 0; row < pieces.size(); ++row) {
        if (m_pieces[row] == pieces[row])
            continue;
        m_pieces[row] = pieces[row];
        firstChanged = firstChanged < 0 ? qsizetype(row) : firstChanged;
        lastChanged = qsizetype(row);
    }
    // One range from the first to the last changed row, which may take in unchanged rows between
    // them.
    if (firstChanged >= 0)
        emit dataChanged(index(int(firstChanged)), index(int(lastChanged)));
}

TypedText::TypedText(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt sends the item no input method events.
    setFlag(ItemAcceptsInputMethod);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    // Gives even an empty text its one line, which lineOf() and scrollToCursor() need, since they
    // read m_lines without a check.
    layOut();
}

// Replaces the text from outside. The cursor goes to the end and the undo history is dropped, as
// its steps lead back to the former text. Unlike edit(), this does not emit textEdited().
void TypedText::setText(const QString& text)
{
    const QString kept = cutToWholeSymbols(text, m_maximumLength);
    // Compared after the cut, so that being handed its own text back, as by a two-way binding,
    // leaves the cursor and the undo history alone.
    if (kept == m_text)
        return;
    m_text = kept;
    m_cursor = m_anchor = m_text.size();
    m_undone.clear();
    m_redone.clear();
    layOut();
    emit textChanged();
}

void TypedText::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    // The measures are stored by text alone, so those of the former font must go before the new
    // layout.
    m_measures.clear();
    layOut();
    emit fontChanged();
}

void TypedText::setWrap(bool wrap)
{
    if (wrap == m_wrap)
        return;
    m_wrap = wrap;
    layOut();
    emit wrapChanged();
}

// Governs text that is set or inserted from now on; the present text is not cut.
void TypedText::setMaximumLength(int length)
{
    if (length == m_maximumLength)
        return;
    m_maximumLength = std::max(length, 0);
    emit maximumLengthChanged();
}

void TypedText::setDigitsOnly(bool digitsOnly)
{
    if (digitsOnly == m_digitsOnly)
        return;
    m_digitsOnly = digitsOnly;
    emit digitsOnlyChanged();
}

void TypedText::setCursorPosition(int position)
{
    moveCursor(std::clamp<qsizetype>(position, 0, m_text.size()), false);
}

QString TypedText::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

// With "abcd", the cursor at 2 and the preedit "XY", this is "abXYcd".
QString TypedText::shownText() const
{
    return m_preedit.isEmpty() ? m_text : m_text.first(m_cursor) + m_preedit + m_text.sliced(m_cursor);
}

// Turns a typed position into a shown one. With the cursor at 2 and a preedit of two characters, 2
// stays 2 and 3 becomes 5.
qsizetype TypedText::toShown(qsizetype position) const
{
    return position <= m_cursor ? position : position + m_preedit.size();
}

// Measures a text set on a single line and remembers the result, because each layout asks again
// for pieces that have mostly stayed the same.
TypedText::Measure TypedText::measure(const QString& text) const
{
    if (const auto known = m_measures.constFind(text); known != m_measures.cend())
        return *known;
    // Dropped as a whole at the limit; what is still in use is measured again when next asked for.
    if (m_measures.size() >= kMostMeasuresKept)
        m_measures.clear();
    Measure measure;
    if (!text.isEmpty()) {
        QTextLayout layout(text, m_font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Makes the line take every character, whatever width that needs.
        line.setNumColumns(int(text.size()));
        layout.endLayout();
        measure = {line.horizontalAdvance(), line.ascent(), line.descent()};
    }
    m_measures.insert(text, measure);
    return measure;
}

// Redoes all that follows from the text, the font, the wrapping and the size. The order matters:
// lines are broken between symbols, cutIntoPieces() then gives the lines their top and height, and
// the scroll reads the finished lines and pieces.
void TypedText::layOut()
{
    const QString shown = shownText();
    m_symbols.clear();
    QTextBoundaryFinder symbols(QTextBoundaryFinder::Grapheme, shown);
    for (qsizetype at = 0; at >= 0 && at < shown.size(); at = symbols.toNextBoundary())
        m_symbols.push_back(at);
    // The end closes the list, so that a symbol reaches from its own entry to the next one. An
    // empty text has the single entry 0.
    m_symbols.push_back(shown.size());

    breakLines(shown);
    cutIntoPieces(shown);
    scrollToCursor();
    emit cursorChanged();
    // The input method reads the cursor's place and the text by query, so it is told that they may
    // have changed.
    if (hasActiveFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

// Fills each line symbol by symbol and, when one no longer fits, goes back to the last allowed
// break. With symbols 10 wide and a width of 50, "ab cdef" overflows at "e": the first line ends
// after the space, at 3, "cd" is carried over with a width of 20, and the second line runs from 3
// to 7.
void TypedText::breakLines(const QString& shown)
{
    m_lines.clear();
    // Before the item has a width there is no limit, as a limit of 0 would put nearly every symbol
    // on its own line.
    const double widest = m_wrap && width() > 0 ? width() : std::numeric_limits<double>::infinity();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    const auto endLine = [&](qsizetype start, qsizetype end) { m_lines.push_back({start, end, 0}); };

    size_t lineStart = 0; // Indices into m_symbols.
    // Equal to lineStart as long as the line has no place to break.
    size_t lastBreak = 0;
    double x = 0;
    for (size_t symbol = 0; symbol + 1 < m_symbols.size(); ++symbol) {
        const qsizetype at = m_symbols[symbol];
        const qsizetype next = m_symbols[symbol + 1];
        const QChar first = shown.at(at);
        // The break belongs to neither line: one ends before it and the next starts after it.
        if (m_wrap && isLineBreak(first)) {
            endLine(m_symbols[lineStart], at);
            lineStart = lastBreak = symbol + 1;
            x = 0;
            continue;
        }
        const double width = advance(shown.sliced(at, next - at));
        // A space may hang over the edge, and the first symbol of a line stays however wide it is,
        // so no line comes out empty for lack of room.
        if (x + width > widest && symbol > lineStart && !first.isSpace()) {
            // At the last place where the line may break, or else before this symbol.
            const size_t breakAt = lastBreak > lineStart ? lastBreak : symbol;
            endLine(m_symbols[lineStart], m_symbols[breakAt]);
            lineStart = lastBreak = breakAt;
            x = 0;
            // The symbols after the break now open the new line, so their widths count towards it.
            for (size_t carried = breakAt; carried < symbol; ++carried)
                x += advance(shown.sliced(m_symbols[carried], m_symbols[carried + 1] - m_symbols[carried]));
        }
        x += width;
        breaks.setPosition(next);
        if (breaks.isAtBoundary())
            lastBreak = symbol + 1;
    }
    // Runs in every case, so an empty text has one line, and a wrapped text that ends in a line
    // break has an empty last one.
    endLine(m_symbols[lineStart], shown.size());
}

// Cuts each line into pieces, sets them side by side from the left, and gives the line its height
// and top. The vertical positions come last, because a later piece can still raise the ascent that
// all of them share.
void TypedText::cutIntoPieces(const QString& shown)
{
    const QFontMetricsF font(m_font);
    std::vector<TextPiece> pieces;
    auto symbol = m_symbols.begin();
    double top = 0;
    for (Line& line : m_lines) {
        const size_t firstPiece = pieces.size();
        double x = 0;
        double ascent = font.ascent();
        double descent = font.descent();
        // Goes on from the former line, as lines and symbols both rise, and steps over a line
        // break between the two.
        symbol = std::lower_bound(symbol, m_symbols.end(), line.start);
        qsizetype pieceStart = line.start;
        int count = 0;
        for (; symbol + 1 < m_symbols.end() && *symbol < line.end; ++symbol) {
            const qsizetype next = std::min(*(symbol + 1), line.end);
            const QStringView text = QStringView(shown).sliced(*symbol, next - *symbol);
            // The count is the first condition, so it rises with every symbol, whichever condition
            // ends the piece.
            const bool ends = ++count == kMostSymbolsPerPiece || next == line.end || text.back().isSpace()
                              || qHash(text) % kSymbolsPerPieceOnAverage == 0;
            if (!ends)
                continue;
            TextPiece piece{.start = pieceStart, .text = shown.sliced(pieceStart, next - pieceStart)};
            // Without wrapping, a newline can stand inside a line. It becomes one space, character
            // for character, so positions still match.
            piece.text.replace(u'\n', u' ');
            const Measure size = measure(piece.text);
            piece.width = size.width;
            piece.position.setX(x);
            // A symbol taken from another font can be taller than the field's own font, and the
            // line grows with it.
            ascent = std::max(ascent, size.ascent);
            descent = std::max(descent, size.descent);
            x += piece.width;
            pieces.push_back(std::move(piece));
            pieceStart = next;
            count = 0;
        }
        line.height = std::ceil(ascent + descent);
        // One line stands in the middle of the field; wrapped lines from its top.
        line.top = m_wrap ? top : std::round((height() - line.height) / 2);
        top += line.height;
        // Every piece of the line stands on its baseline.
        for (size_t piece = firstPiece; piece < pieces.size(); ++piece)
            pieces[piece].position.setY(line.top + ascent);
    }
    m_pieces.replace(std::move(pieces));
}

// Finds the last line that starts at or before a shown position. The reference points into
// m_lines, so it holds only until the next layout.
const TypedText::Line& TypedText::lineOf(qsizetype shownPosition) const
{
    // A position where a wrapped line ends is the start of the next.
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), shownPosition,
                                        [](qsizetype position, const Line& line) { return position < line.start; });
    return after == m_lines.begin() ? m_lines.front() : *(after - 1);
}

double TypedText::xOf(qsizetype shownPosition) const
{
    return xIn(lineOf(shownPosition), shownPosition);
}

// The line is given because one position can lie on two lines. With lines from 0 to 3 and from 3
// to 7, position 3 is the right edge of the first and the left edge, 0, of the second.
double TypedText::xIn(const Line& line, qsizetype shownPosition) const
{
    const std::vector<TextPiece>& pieces = m_pieces.pieces();
    auto after = std::upper_bound(pieces.begin(), pieces.end(), shownPosition,
                                  [](qsizetype position, const TextPiece& piece) { return position < piece.start; });
    // The end of a wrapped line is where the next line's first piece starts.
    if (after != pieces.begin() && (after - 1)->start >= line.end && line.end > line.start)
        --after;
    if (after == pieces.begin() || (after - 1)->start < line.start)
        return 0; // An empty line.
    const TextPiece& piece = *(after - 1);
    return piece.position.x() + advance(piece.text.first(std::min(shownPosition - piece.start, piece.text.size())));
}

// In the coordinates of the content, before the scroll is taken off. While text is being composed,
// the cursor stands inside the preedit, at a place kept within its bounds.
QRectF TypedText::cursorRectangle() const
{
    const qsizetype shown = m_cursor + std::clamp<qsizetype>(m_preeditCursor, 0, m_preedit.size());
    const Line& line = lineOf(shown);
    return {xOf(shown), line.top, kCursorWidth, line.height};
}

// Gives one rectangle for each line that the shown range covers, leaving out empty ones. For 1 to
// 5 over lines from 0 to 3 and from 3 to 7, these are 1 to 3 and 3 to 5.
QVariantList TypedText::rectanglesOf(qsizetype from, qsizetype to) const
{
    QVariantList rectangles;
    if (from >= to)
        return rectangles;
    // lineOf() returns an element of m_lines, so its address gives its index.
    for (auto line = m_lines.begin() + (&lineOf(from) - m_lines.data()); line != m_lines.end(); ++line) {
        if (line->start >= to && line->start > from)
            break;
        const double left = xIn(*line, std::max(from, line->start));
        const double right = xIn(*line, std::min(to, line->end));
        if (right > left)
            rectangles.append(QRectF(left, line->top, right - left, line->height));
    }
    return rectangles;
}

QVariantList TypedText::selectionRectangles() const
{
    // The selection is held in typed positions and must be moved past the preedit.
    return rectanglesOf(toShown(selectionStart()), toShown(selectionEnd()));
}

QVariantList TypedText::preeditRectangles() const
{
    return rectanglesOf(m_cursor, m_cursor + m_preedit.size());
}

// Takes a point in the item and returns a typed position: the height picks the line, then the
// nearest symbol boundary on it wins.
qsizetype TypedText::positionAt(QPointF point) const
{
    const QPointF content = point + m_scroll;
    // The search starts at the second line, so a point above the text falls on the first line and
    // one below it on the last.
    const auto below = std::upper_bound(m_lines.begin() + 1, m_lines.end(), content.y(),
                                        [](double y, const Line& line) { return y < line.top; });
    const Line& line = *(below - 1);
    // The symbol boundary nearest the point.
    qsizetype nearest = line.start;
    double nearestDistance = std::abs(content.x() - xIn(line, line.start));
    const auto first = std::lower_bound(m_symbols.begin(), m_symbols.end(), line.start);
    for (auto symbol = first; symbol != m_symbols.end() && *symbol <= line.end; ++symbol) {
        const double distance = std::abs(content.x() - xIn(line, *symbol));
        if (distance < nearestDistance) {
            nearest = *symbol;
            nearestDistance = distance;
        }
    }
    // Back from the laid-out text to the typed one.
    if (nearest <= m_cursor)
        return nearest;
    // Any place inside the preedit counts as the cursor. With the cursor at 2 and a preedit of two
    // characters, shown 3 gives 2 and shown 5 gives 3.
    return std::max(m_cursor, nearest - m_preedit.size());
}

// Leaves the scroll alone while the cursor is in sight. The clamp at the end pulls it back when
// the content has become shorter, so that no empty space stays past its end.
void TypedText::scrollToCursor()
{
    const QRectF cursor = cursorRectangle();
    QPointF scroll = m_scroll;
    if (m_wrap) {
        const double contentHeight = m_lines.back().top + m_lines.back().height;
        if (cursor.bottom() - scroll.y() > height()) {
            // From the top of a whole line, so that no sliver of the one above shows.
            const auto first = std::lower_bound(m_lines.begin(), m_lines.end(), cursor.bottom() - height(),
                                                [](const Line& line, double y) { return line.top < y; });
            scroll.setY(first == m_lines.end() ? cursor.top() : first->top);
        }
        // Tested after the lower edge, so that in an item lower than one line the top of the
        // cursor wins.
        if (cursor.top() < scroll.y())
            scroll.setY(cursor.top());
        scroll = {0, std::clamp(scroll.y(), 0.0, std::max(0.0, contentHeight - height()))};
    } else {
        const std::vector<TextPiece>& pieces = m_pieces.pieces();
        const double contentWidth = pieces.empty() ? 0 : pieces.back().position.x() + pieces.back().width;
        if (cursor.right() - scroll.x() > width())
            scroll.setX(cursor.right() - width());
        if (cursor.left() < scroll.x())
            scroll.setX(cursor.left());
        // The cursor behind the last symbol needs room too: with content 200 wide and an item 100
        // wide, the scroll goes up to 104.
        scroll = {std::clamp(scroll.x(), 0.0, std::max(0.0, contentWidth + kCursorWidth - width())), 0};
    }
    m_scroll = scroll;
}

// Steps over a whole symbol of the typed text, so that an emoji of several characters is passed or
// deleted as one.
qsizetype TypedText::nextSymbol(qsizetype position) const
{
    QTextBoundaryFinder symbols(QTextBoundaryFinder::Grapheme, m_text);
    symbols.setPosition(position);
    const qsizetype next = symbols.toNextBoundary();
    // The finder returns -1 when there is no further boundary.
    return next < 0 ? m_text.size() : next;
}

qsizetype TypedText::previousSymbol(qsizetype position) const
{
    QTextBoundaryFinder symbols(QTextBoundaryFinder::Grapheme, m_text);
    symbols.setPosition(position);
    return std::max<qsizetype>(symbols.toPreviousBoundary(), 0);
}

// Puts text in place of the selection, cut to the room that is left. False means that nothing has
// changed, not even the selection.
bool TypedText::insert(const QString& typed)
{
    QString text = typedCharacters(typed, m_wrap);
    // One other character refuses the whole text: "12a" inserts nothing, not "12".
    if (m_digitsOnly && !std::ranges::all_of(text, [](QChar character) { return character.isDigit(); }))
        return false;
    // The selected characters make room, as they are replaced. With a limit of 10, 9 characters
    // and 3 of them selected, 4 fit.
    const qsizetype room = m_maximumLength - (m_text.size() - (selectionEnd() - selectionStart()));
    text = cutToWholeSymbols(text, room);
    // An empty text still goes on when there is a selection, which it then removes.
    if (text.isEmpty() && !hasSelection())
        return false;
    const qsizetype start = selectionStart();
    edit(m_text.first(start) + text + m_text.sliced(selectionEnd()), start + text.size());
    return true;
}

// An empty range, as for Backspace at the start, changes nothing and records no undo step.
void TypedText::removeRange(qsizetype from, qsizetype to)
{
    if (from < to)
        edit(m_text.first(from) + m_text.sliced(to), from);
}

// Records the state before the change, then takes over the new text with the cursor and no
// selection. The text must already be within the limit and the cursor within the text, as neither
// is checked here.
void TypedText::edit(const QString& text, qsizetype cursor)
{
    m_undone.push_back({m_text, m_cursor});
    if (qsizetype(m_undone.size()) > kMostEditsUndone)
        m_undone.erase(m_undone.begin());
    // The undone states followed from the former text, so a new edit gives them up.
    m_redone.clear();
    m_text = text;
    m_cursor = m_anchor = cursor;
    layOut();
    emit textChanged();
    emit textEdited();
}

void TypedText::undo()
{
    if (m_undone.empty())
        return;
    m_redone.push_back({m_text, m_cursor});
    // Copied, because pop_back() destroys the element.
    const Edit last = m_undone.back();
    m_undone.pop_back();
    m_text = last.text;
    m_cursor = m_anchor = last.cursor;
    layOut();
    emit textChanged();
    emit textEdited();
}

// The mirror of undo(). It adds to m_undone itself, since edit() would clear the states that are
// still to be redone.
void TypedText::redo()
{
    if (m_redone.empty())
        return;
    m_undone.push_back({m_text, m_cursor});
    const Edit next = m_redone.back();
    m_redone.pop_back();
    m_text = next.text;
    m_cursor = m_anchor = next.cursor;
    layOut();
    emit textChanged();
    emit textEdited();
}

// Moves the cursor to a typed position. While selecting, the anchor stays behind, and what lies
// between the two is the selection.
void TypedText::moveCursor(qsizetype position, bool isSelecting)
{
    // A plain move to the same place still has work to do when it must drop a selection.
    if (position == m_cursor && (isSelecting || m_anchor == m_cursor))
        return;
    m_cursor = position;
    if (!isSelecting)
        m_anchor = position;
    scrollToCursor();
    emit cursorChanged();
    if (hasActiveFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

// Tries the platform's key sequences first, then single keys, and takes what is left as typed
// text.
void TypedText::keyPressEvent(QKeyEvent* event)
{
    const bool isSelecting = event->modifiers().testFlag(Qt::ShiftModifier);
    // Aims at the middle of the neighbouring line, at the cursor's x, and lets positionAt() find
    // the nearest symbol. On the first or last line it aims at that line itself.
    const auto lineMove = [&](int lines) {
        const qsizetype now = &lineOf(toShown(m_cursor)) - m_lines.data();
        const Line& line = m_lines[size_t(std::clamp<qsizetype>(now + lines, 0, qsizetype(m_lines.size()) - 1))];
        const QPointF target(cursorRectangle().left(), line.top + line.height / 2);
        // positionAt() adds the scroll, so it is taken off here.
        moveCursor(positionAt(target - m_scroll), isSelecting);
    };
    event->accept();
    if (event == QKeySequence::SelectAll) {
        m_anchor = 0;
        moveCursor(m_text.size(), true);
    } else if (event == QKeySequence::Copy || event == QKeySequence::Cut) {
        // Without a selection the clipboard keeps what it holds.
        if (hasSelection())
            QGuiApplication::clipboard()->setText(selectedText());
        if (event == QKeySequence::Cut)
            removeRange(selectionStart(), selectionEnd());
    } else if (event == QKeySequence::Paste) {
        insert(QGuiApplication::clipboard()->text());
    } else if (event == QKeySequence::Undo) {
        undo();
    } else if (event == QKeySequence::Redo) {
        redo();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return is caught before typed text, so it confirms even in a wrapped field. Line breaks
        // get in by paste, by a commit or by setText().
        emit accepted();
    } else if (event->key() == Qt::Key_Backspace) {
        hasSelection() ? removeRange(selectionStart(), selectionEnd())
                       : removeRange(previousSymbol(m_cursor), m_cursor);
    } else if (event->key() == Qt::Key_Delete) {
        hasSelection() ? removeRange(selectionStart(), selectionEnd()) : removeRange(m_cursor, nextSymbol(m_cursor));
    } else if (event->key() == Qt::Key_Left) {
        // With a selection, a plain arrow goes to its edge instead of one symbol on.
        moveCursor(hasSelection() && !isSelecting ? selectionStart() : previousSymbol(m_cursor), isSelecting);
    } else if (event->key() == Qt::Key_Right) {
        moveCursor(hasSelection() && !isSelecting ? selectionEnd() : nextSymbol(m_cursor), isSelecting);
    } else if (event->key() == Qt::Key_Home) {
        moveCursor(m_wrap ? lineOf(toShown(m_cursor)).start : 0, isSelecting);
    } else if (event->key() == Qt::Key_End) {
        moveCursor(m_wrap ? std::min(lineOf(toShown(m_cursor)).end, m_text.size()) : m_text.size(), isSelecting);
    } else if (m_wrap && event->key() == Qt::Key_Up) {
        lineMove(-1);
    } else if (m_wrap && event->key() == Qt::Key_Down) {
        lineMove(1);
    } else if (const QString typed = typedCharacters(event->text(), false);
               typed.isEmpty() || event->modifiers().testFlag(Qt::ControlModifier)) {
        // Every key was accepted above, so an unused one is handed back for the parent item to
        // handle.
        event->ignore();
    } else {
        insert(typed);
    }
}

// Works in a fixed order: the range to replace becomes the selection, the committed text takes its
// place, and only then does the new preedit appear at the resulting cursor.
void TypedText::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->replacementLength() > 0) {
        // The start is relative to the cursor: with the cursor at 5, a start of -2 and a length of
        // 2 select 3 to 5, which insert() then replaces.
        m_anchor = std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.size());
        m_cursor = std::clamp<qsizetype>(m_anchor + event->replacementLength(), 0, m_text.size());
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        // A refused commit must not leave that range selected.
        if (!insert(event->commitString()))
            m_anchor = m_cursor;
    }
    const QString preedit = event->preeditString();
    // The cursor stands at the end of the preedit unless an attribute places it elsewhere.
    m_preeditCursor = preedit.size();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            m_preeditCursor = attribute.start;
    }
    if (preedit != m_preedit) {
        m_preedit = preedit;
        emit preeditTextChanged();
    }
    // Needed after a commit as well, because edit() laid the text out with the former preedit.
    layOut();
    event->accept();
}

// Answers with typed positions and typed text, without the preedit. Rectangles are given in the
// item's coordinates, so the scroll is taken off.
QVariant TypedText::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return int(m_digitsOnly ? Qt::ImhDigitsOnly : Qt::ImhNone);
    case Qt::ImCursorRectangle:
        return cursorRectangle().translated(-m_scroll);
    case Qt::ImAnchorRectangle: {
        const Line& line = lineOf(toShown(m_anchor));
        return QRectF(xOf(toShown(m_anchor)), line.top, kCursorWidth, line.height).translated(-m_scroll);
    }
    case Qt::ImFont:
        return m_font;
    case Qt::ImCursorPosition:
        return int(m_cursor);
    case Qt::ImAnchorPosition:
        return int(m_anchor);
    case Qt::ImSurroundingText:
        return m_text;
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return m_maximumLength;
    case Qt::ImReadOnly:
        return false;
    default:
        return QQuickItem::inputMethodQuery(query);
    }
}

void TypedText::mousePressEvent(QMouseEvent* event)
{
    forceActiveFocus(Qt::MouseFocusReason);
    // Committed before the cursor moves, because the preedit is shown at the cursor and would move
    // along with it.
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    moveCursor(positionAt(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
    event->accept();
}

void TypedText::mouseMoveEvent(QMouseEvent* event)
{
    // Moves arrive while the button is held, so each extends the selection from the anchor that
    // the press has left.
    moveCursor(positionAt(event->position()), true);
    event->accept();
}

void TypedText::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TypedText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere change of place affects neither the line breaks nor the scroll.
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

} // namespace zelmora

#include "moc_TypedText.cpp"
