#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QHash>
#include <QQuickItem>
#include <QRectF>

#include <vector>

namespace zelmora {

/// A run of at most a few symbols of one line of a TypedText, drawn by a text item of its own.
struct TextPiece {
    qsizetype start = 0;
    QString text;
    /// The left end of its baseline.
    QPointF position;
    double width = 0;

    bool operator==(const TextPiece&) const = default;
};

/// The pieces of a TypedText, for a layout to draw each with a Text. A piece whose text is unchanged keeps its row, so
/// that its Text is not laid out again when an edit elsewhere only moves it.
class TextPieces : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pieces belong to their text.")
public:
    enum Role { PieceRole = Qt::UserRole, LeftRole, BaselineRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_pieces.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<TextPiece>& pieces() const { return m_pieces; }
    void replace(std::vector<TextPiece> pieces);

private:
    std::vector<TextPiece> m_pieces;
};

/// A text that the user types, in one line that scrolls or in lines that wrap. It lays its text out a few symbols at a
/// time and remembers what it has measured, so that a keystroke costs about the same in a long text as in a short one:
/// a font engine may measure an emoji by decoding its picture each time that a line holding it is laid out.
class TypedText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString preeditText READ preeditText NOTIFY preeditTextChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap NOTIFY wrapChanged)
    Q_PROPERTY(int maximumLength READ maximumLength WRITE setMaximumLength NOTIFY maximumLengthChanged)
    Q_PROPERTY(bool digitsOnly READ digitsOnly WRITE setDigitsOnly NOTIFY digitsOnlyChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorChanged)
    Q_PROPERTY(QRectF cursorRectangle READ cursorRectangle NOTIFY cursorChanged)
    Q_PROPERTY(QVariantList selectionRectangles READ selectionRectangles NOTIFY cursorChanged)
    Q_PROPERTY(QVariantList preeditRectangles READ preeditRectangles NOTIFY cursorChanged)
    Q_PROPERTY(zelmora::TextPieces* pieces READ pieces CONSTANT)
    /// How far the text has scrolled to keep the cursor in sight; what is laid out is placed from there.
    Q_PROPERTY(QPointF scroll READ scroll NOTIFY cursorChanged)
public:
    explicit TypedText(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString preeditText() const { return m_preedit; }
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);
    int maximumLength() const { return m_maximumLength; }
    void setMaximumLength(int length);
    bool digitsOnly() const { return m_digitsOnly; }
    void setDigitsOnly(bool digitsOnly);
    int cursorPosition() const { return int(m_cursor); }
    void setCursorPosition(int position);
    QRectF cursorRectangle() const;
    QVariantList selectionRectangles() const;
    QVariantList preeditRectangles() const;
    TextPieces* pieces() { return &m_pieces; }
    QPointF scroll() const { return m_scroll; }

    QString selectedText() const;
    /// The position in the text nearest to a point of the item.
    qsizetype positionAt(QPointF point) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChanged();
    /// Only for the user's own edits, not for a text set by the program.
    void textEdited();
    void accepted();
    void preeditTextChanged();
    void fontChanged();
    void wrapChanged();
    void maximumLengthChanged();
    void digitsOnlyChanged();
    void cursorChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Line {
        qsizetype start = 0;
        qsizetype end = 0;
        double top = 0;
        /// As tall as the tallest of the fonts that its symbols are drawn in, as a text item's line is.
        double height = 0;
    };
    struct Measure {
        double width = 0;
        double ascent = 0;
        double descent = 0;
    };
    struct Edit {
        QString text;
        qsizetype cursor = 0;
    };

    /// What is laid out: the text with what an input method is composing put in at the cursor.
    QString shownText() const;
    qsizetype toShown(qsizetype position) const;
    Measure measure(const QString& text) const;
    double advance(const QString& text) const { return measure(text).width; }
    void layOut();
    void breakLines(const QString& shown);
    void cutIntoPieces(const QString& shown);
    void scrollToCursor();
    const Line& lineOf(qsizetype shownPosition) const;
    double xOf(qsizetype shownPosition) const;
    double xIn(const Line& line, qsizetype shownPosition) const;
    QVariantList rectanglesOf(qsizetype from, qsizetype to) const;

    /// Puts typed or pasted text in place of the selection, as much of it as the limit allows.
    bool insert(const QString& typed);
    void removeRange(qsizetype from, qsizetype to);
    void edit(const QString& text, qsizetype cursor);
    void moveCursor(qsizetype position, bool isSelecting);
    qsizetype nextSymbol(qsizetype position) const;
    qsizetype previousSymbol(qsizetype position) const;
    bool hasSelection() const { return m_anchor != m_cursor; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_cursor); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_cursor); }
    void undo();
    void redo();

    QString m_text;
    QString m_preedit;
    qsizetype m_preeditCursor = 0;
    QFont m_font;
    bool m_wrap = false;
    int m_maximumLength = 32767;
    bool m_digitsOnly = false;
    qsizetype m_cursor = 0;
    qsizetype m_anchor = 0;
    QPointF m_scroll;
    std::vector<Line> m_lines;
    TextPieces m_pieces;
    std::vector<Edit> m_undone;
    std::vector<Edit> m_redone;
    /// The symbols and pieces measured so far, in the current font.
    mutable QHash<QString, Measure> m_measures;
    /// Where each symbol of the laid-out text begins, and its end.
    std::vector<qsizetype> m_symbols;
};

} // namespace zelmora
