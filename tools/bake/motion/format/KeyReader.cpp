/*
 * Turns statements of a motion source into changes on a Key. applyStatement looks the first word
 * up in two tables: one for statements about the body, trunk or props, and one for limbs, whose
 * readers also take a side. The readers write straight into the key they are given, which may
 * already hold what earlier statements said, so the order of the calls decides which value stands.
 * applyTiming treats a key's header in the same way.
 */
#include "motion/format/KeyReader.h"

#include "motion/format/Attributes.h"
#include "motion/format/LimbStatements.h"

namespace zelmora::bake {
namespace {

void readBody(WordReader& words, Key& key)
{
    Attributes(words).place(key.place).attitude(key.attitude).action("pin", [&] { key.pin = words.word(); }).read();
}

Attributes& curve(Attributes& attributes, Curve& curve)
{
    return attributes.number("bend", curve.bend).number("side", curve.side).number("twist", curve.twist);
}

void readSpine(WordReader& words, Key& key)
{
    Attributes attributes(words);
    // `arch` runs against the angle it is stored in: `arch 20` stores -20 for the lower spine,
    // whereas `hunch 20` stores 20 for the upper.
    curve(attributes, key.spine)
        .action("arch", [&] { key.spine.lower = -words.number(); })
        .number("hunch", key.spine.upper)
        .read();
}

void readNeck(WordReader& words, Key& key)
{
    Attributes attributes(words);
    curve(attributes, key.neck).number("jut", key.neck.lower).number("nod", key.neck.upper).read();
}

std::optional<Side> sideOf(const QString& word)
{
    for (const Side side : kSides) {
        if (word.endsWith(suffixOf(side)))
            return side;
    }
    return std::nullopt;
}

QString withoutSide(const QString& word)
{
    // A side's suffix is two characters long, so `elbow.L` becomes `elbow`.
    return sideOf(word) ? word.chopped(2) : word;
}

// A key holds at most one fit for each freedom, and a later statement replaces the earlier one
// whole. A subject that is not in the table is taken as the name of a part, and all such parts
// share Freedom::Travel.
void readFit(WordReader& words, Key& key)
{
    static const std::map<QString, Freedom> kFreedoms{
        {"x", Freedom::X}, {"y", Freedom::Y}, {"z", Freedom::Z}, {"pitch", Freedom::Pitch}, {"roll", Freedom::Roll}};

    Fit fit;
    const QString subject = words.word();
    const Freedom freedom = kFreedoms.contains(subject) ? kFreedoms.at(subject) : Freedom::Travel;
    if (freedom == Freedom::Travel)
        fit.part = subject;
    if (words.accept("off")) {
        key.fits.erase(freedom);
        return;
    }

    words.expect("until");
    const QString measure = words.word();
    if (withoutSide(measure) == "elbow" || withoutSide(measure) == "knee") {
        fit.measure = withoutSide(measure) == "elbow" ? Fit::Measure::Elbow : Fit::Measure::Knee;
        fit.side = sideOf(measure);
    } else {
        // The position in the list is the axis: `chest.y` gives 1 and the point `chest`. An ending
        // that is not listed gives -1.
        fit.axis = int(QStringList{".x", ".y", ".z"}.indexOf(measure.right(2)));
        if (fit.axis < 0)
            words.line().fail("a fit measures elbow, knee or a coordinate such as chest.y, not " + measure);
        fit.point = measure.chopped(2);
    }
    fit.value = words.number();
    words.expectEnd();
    key.fits[freedom] = fit;
}

void readProp(WordReader& words, Key& key)
{
    const QString word = words.word();
    const bool isRenamed = words.accept("as");
    const QString name = isRenamed ? words.word() : word;
    // `prop dumbbell as left` makes a prop `left` with the model `dumbbell`. A later `prop left`
    // finds that model set and changes only how the prop is placed. Without `as`, a new prop takes
    // one word for both name and model.
    PropKey& prop = key.props[name];
    if (isRenamed || prop.model.isEmpty())
        prop.model = word;
    Attributes(words).place(prop.place).attitude(prop.attitude).read();
}

void readDrop(WordReader& words, Key& key)
{
    do {
        if (const QString name = words.word(); key.props.erase(name) == 0)
            words.line().fail("there is no prop called " + name);
    } while (!words.atEnd());
}

void readMove(WordReader& words, Key& key)
{
    const QString part = words.word();
    key.travels[part] = words.number();
    words.expectEnd();
}

/// Puts a prop in one hand. Handles lie along a prop's x axis, and a hand's along its z.
void readHold(WordReader& words, Key& key, Side side)
{
    const QString model = words.word();
    PropKey& prop = key.props[model + suffixOf(side)];
    // Replaces the whole prop, so nothing survives from an earlier placing. The quarter turn is
    // only a start, which the attributes read next can change.
    prop = {.model = model, .place = {.point = "hand" + suffixOf(side)}, .attitude = {.turn = 90}};
    Attributes(words).attitude(prop.attitude).read();
    key.arms[side].shape = HandShape::Grip;
}

} // namespace

void applyStatement(const SourceLine& statement, Key& key)
{
    static const std::map<QString, void (*)(WordReader&, Key&)> kStatements{
        {"body", readBody}, {"spine", readSpine}, {"neck", readNeck}, {"fit", readFit},
        {"prop", readProp}, {"drop", readDrop},   {"move", readMove}};
    static const std::map<QString, void (*)(WordReader&, Key&, Side)> kSidedStatements{
        {"shoulder", readShoulder}, {"arm", readArm}, {"elbow", readElbow}, {"hand", readHand},
        {"hold", readHold},         {"leg", readLeg}, {"knee", readKnee},   {"foot", readFoot}};

    const QString& keyword = statement.keyword();
    if (kStatements.contains(keyword)) {
        WordReader words(statement);
        kStatements.at(keyword)(words, key);
        return;
    }

    const auto sided = kSidedStatements.find(withoutSide(keyword));
    if (sided == kSidedStatements.end())
        statement.fail("no statement starts with " + keyword);
    for (const Side side : kSides) {
        // Reading uses up the words, so each side needs a reader of its own.
        WordReader words(statement);
        // `arm.L` passes for one side only. A plain `arm` has no side, so value_or makes the test
        // true for both.
        if (sideOf(keyword).value_or(side) == side)
            sided->second(words, key, side);
    }
}

void applyTiming(const SourceLine& header, Key& key)
{
    // Starts behind `key` and the key's name. A `from` or `mirror` is stepped over with its
    // source, since MotionReader::declareKey deals with those.
    WordReader words(header, 2);
    if (words.accept("from") || words.accept("mirror"))
        words.word();
    // Without a number the key keeps the seconds it already has, perhaps from an earlier block.
    if (words.atNumber())
        key.seconds = words.number();
    Attributes(words)
        .action("hold",
                [&] {
                    key.hold = words.number();
                    key.through = false;
                })
        .action("through",
                [&] {
                    key.hold = 0;
                    key.through = true;
                })
        .read();
    // Looks at the key as it stands after the header, so values that it had before are checked
    // too.
    if (key.seconds <= 0 || key.hold < 0)
        header.fail("a key takes some time to reach, and is held for none or more");
}

} // namespace zelmora::bake
