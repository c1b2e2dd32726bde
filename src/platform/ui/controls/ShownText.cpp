#include "platform/ui/controls/ShownText.h"

#include <QTextBoundaryFinder>

namespace zelmora {

QString shownText(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    // Whether a symbol ends at `longest` depends only on what comes before it and the character after it.
    const QString head = text.first(longest + 1);
    QTextBoundaryFinder symbols(QTextBoundaryFinder::Grapheme, head);
    symbols.setPosition(longest);
    const qsizetype end = symbols.isAtBoundary() ? longest : symbols.toPreviousBoundary();
    return head.first(std::max<qsizetype>(end, 0)) + QChar(0x2026);
}

} // namespace zelmora
