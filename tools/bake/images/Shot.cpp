/*
 * Applies the lines under a block of the picture sources to a shot. amendedBy works on a copy and
 * lets readStatement set one value per statement, so whatever a block leaves out keeps its earlier
 * value and a later statement overrides an earlier one.
 */
#include "images/Shot.h"

#include "source/WordReader.h"

namespace zelmora::bake {

namespace {

void readStatement(WordReader& words, Shot& shot)
{
    if (words.accept("motion")) {
        shot.motion = words.word();
    } else if (words.accept("key")) {
        shot.key = words.word();
    } else if (words.accept("piece")) {
        shot.piece = words.word();
    } else if (words.accept("muscle-model")) {
        shot.isMuscleModel = true;
    } else if (words.accept("female")) {
        shot.isFemale = true;
    } else if (words.accept("lit")) {
        // Replaces the earlier list instead of adding to it. At least one name is needed, and the
        // names run up to a comma or the end of the line.
        shot.lit = {words.word()};
        while (!words.atEnd() && words.peek() != ",")
            shot.lit << words.word();
    } else if (words.accept("either-side")) {
        shot.mayTurnRound = true;
    } else if (words.accept("yaw")) {
        shot.yaw = words.number();
    } else if (words.accept("pitch")) {
        shot.pitch = words.number();
    } else if (words.accept("above")) {
        shot.cropBelow = words.word();
    } else if (words.accept("close")) {
        // The braces matter: they guarantee that landmark, size and offset are read from left to
        // right.
        shot.closeUp = {words.word(), words.number(), words.vector()};
    } else if (words.accept("colour")) {
        if (!QColor::isValidColorName('#' + words.peek()))
            words.failExpecting("a colour as RRGGBB");
        shot.colour = QColor('#' + words.word());
    } else {
        words.failExpecting("something that a picture can show");
    }
}

} // namespace

Shot Shot::amendedBy(const SourceLine& block) const
{
    Shot shot = *this;
    for (const SourceLine& line : block.children) {
        WordReader words(line, 0);
        // A line holds at least one statement, and a comma calls for another. Without a comma, as
        // in "female yaw 30", the reader stops at "yaw" and the line does not count as ended.
        do
            readStatement(words, shot);
        while (words.accept(","));
        words.expectEnd();
    }
    return shot;
}

} // namespace zelmora::bake
