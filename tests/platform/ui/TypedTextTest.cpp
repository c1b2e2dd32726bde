/*
 * Drives a text field with key and input method events, and checks both the text it holds and the
 * pieces it lays out for display. Emoji made of several code points show whether editing, limits
 * and line breaks respect whole symbols. Joining the pieces must give back the text, plus whatever
 * is being composed, and the model's signals show how much one keystroke lays out again.
 */
#include "platform/ui/skins/TypedText.h"
#include "support/AppTest.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTextBoundaryFinder>

namespace zelmora {
namespace {

const QString kFace = "\U0001F600";
const QString kLifter = "\U0001F3CB\u200D\u2640\uFE0F"; // One symbol of four code points.

class TypedTexts : public AppTest {
protected:
    TypedTexts()
    {
        start();
        field.setSize({600, 300});
        QFont font("Inter");
        font.setPixelSize(36);
        field.setFont(font);
    }

    // The event goes straight to the field and is handled before this returns, so neither focus
    // nor an event loop is needed.
    void press(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&field, &event);
    }

    void type(const QString& text)
    {
        // One key press for each code point: a surrogate pair stays together, while the lifter
        // arrives in four presses and has to join up in the field.
        for (const char32_t character : text.toUcs4())
            press(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    }

    // The pieces joined in order, so a lost, repeated or misplaced symbol shows as a different
    // text.
    QString laidOut()
    {
        QString text;
        for (const TextPiece& piece : field.pieces()->pieces())
            text += piece.text;
        return text;
    }

    static int symbols(const QString& text)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        // The finder starts at 0 and gives -1 after the last boundary, so each step counts one
        // symbol and an empty text gives 0.
        while (finder.toNextBoundary() > 0)
            ++count;
        return count;
    }

    TypedText field;
};

TEST_F(TypedTexts, EditsWholeSymbolsAndLaysOutEveryOneOfThemOnce)
{
    type("ab" + kLifter + kFace);
    press(Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "ab" + kLifter);
    // One step to the left passes the whole lifter. The "c" therefore lands before it, and the two
    // presses of Backspace take the "c" and then the "b".
    press(Qt::Key_Left);
    type("c");
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "a" + kLifter) << "the joined emoji goes only as a whole";
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    EXPECT_EQ(field.text(), kLifter);
    EXPECT_EQ(laidOut(), field.text());

    field.setText({});
    // The emoji form a long run without spaces, which has to be broken between symbols when
    // wrapping is on.
    const QString text = QString("Squats felt heavy today ") + kFace.repeated(40) + kLifter.repeated(20) + "end";
    type(text);
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(laidOut(), text) << "on one line";
    field.setWrap(true);
    EXPECT_EQ(laidOut(), text) << "wrapped";
    for (const TextPiece& piece : field.pieces()->pieces()) {
        EXPECT_LE(symbols(piece.text), 16);
        // Half a pixel is allowed for rounding.
        EXPECT_LE(piece.position.x() + piece.width, field.width() + 0.5) << qPrintable(piece.text);
    }

    // Lines break after a space where there is one.
    field.setText("Squats felt heavy today, the bench press light, and the rows went better than last week");
    const std::vector<TextPiece>& words = field.pieces()->pieces();
    int lines = 1;
    for (size_t piece = 1; piece < words.size(); ++piece) {
        // A piece that sits lower than the one before it starts a new line, so the previous piece
        // must end in the space where the line broke.
        if (words[piece].position.y() > words[piece - 1].position.y()) {
            ++lines;
            EXPECT_TRUE(words[piece - 1].text.endsWith(' ')) << qPrintable(words[piece - 1].text);
        }
    }
    EXPECT_GE(lines, 3);
}

TEST_F(TypedTexts, AKeystrokeAtTheEndOfALongTextLaysOutOnlyTheLastPieceAgain)
{
    field.setWrap(true);
    for (const QString& symbol : {QString("a"), kFace, kLifter}) {
        field.setText(symbol.repeated(400));
        // The spies are made after the long text is set, so they record the typing alone.
        QSignalSpy changed(field.pieces(), &QAbstractItemModel::dataChanged);
        QSignalSpy added(field.pieces(), &QAbstractItemModel::rowsInserted);
        // A copy, since the reference taken after typing shows the live pieces.
        const std::vector<TextPiece> before = field.pieces()->pieces();
        type(symbol);
        const std::vector<TextPiece>& after = field.pieces()->pieces();
        qsizetype retyped = 0;
        // Counts the pieces that are new or whose text differs. Typing at the end may change the
        // last piece or add one after it.
        for (size_t piece = 0; piece < after.size(); ++piece)
            retyped += piece >= before.size() || before[piece].text != after[piece].text;
        EXPECT_LE(retyped, 1) << qPrintable(symbol);
        // The first argument is the top left index of the change. With 25 pieces before, for
        // example, row 24 is the lowest that may change.
        for (const QList<QVariant>& change : changed)
            EXPECT_GE(change.at(0).value<QModelIndex>().row(), qsizetype(before.size()) - 1) << qPrintable(symbol);
        // Argument 1 is the first inserted row.
        for (const QList<QVariant>& addition : added)
            EXPECT_GE(addition.at(1).toInt(), qsizetype(before.size()) - 1) << qPrintable(symbol);
        EXPECT_EQ(laidOut(), symbol.repeated(401));
    }
}

TEST_F(TypedTexts, KeepsToItsLimitAndItsDigitsAtWholeSymbols)
{
    field.setMaximumLength(6);
    // The limit counts UTF-16 units: four letters and one emoji of two make 6, so the second emoji
    // is refused whole.
    type("abcd" + kFace + kFace);
    EXPECT_EQ(field.text(), "abcd" + kFace) << "no half of an emoji";
    field.setText("0123456789");
    EXPECT_EQ(field.text(), "012345");

    field.setMaximumLength(100);
    field.setDigitsOnly(true);
    field.setText({});
    // The letter is dropped by itself, and the digits after it are still taken.
    type("12a3");
    EXPECT_EQ(field.text(), "123");
}

TEST_F(TypedTexts, ShowsWhatAnInputMethodComposesAndKeepsOnlyWhatItCommits)
{
    type("ab");
    QInputMethodEvent composing("shen", {});
    QCoreApplication::sendEvent(&field, &composing);
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(field.preeditText(), "shen");
    EXPECT_EQ(laidOut(), "abshen");

    // An event with no composed text ends the composition, so the committed character replaces
    // "shen" instead of following it.
    QInputMethodEvent committed;
    committed.setCommitString("深");
    QCoreApplication::sendEvent(&field, &committed);
    EXPECT_EQ(field.text(), "ab深");
    EXPECT_EQ(laidOut(), "ab深");
    // The cursor stands after the committed character, at position 3.
    EXPECT_EQ(field.inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
}

} // namespace
} // namespace zelmora
