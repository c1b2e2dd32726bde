/*
 * Runs the lines of a piece block like a small program that fills in parts, anchors, meshes and
 * solids. Each line works on a Scope holding the frame, the names and the current part; statements
 * with a block run their children in a changed copy of it. A line that is no statement is read as
 * an element and added to the current part. Everything is worked out in the piece's space first
 * and then shifted by the part's pivot.
 */
#include "equipment/PieceBuilder.h"

#include "equipment/Element.h"

namespace zelmora::bake {

Piece PieceBuilder::build(const SourceLine& block, const Library& library)
{
    PieceBuilder builder(block.words[1], library);
    builder.runBlock(block, {});
    // This has to wait until the whole block has run, as a part gets its mesh from the lines under
    // it.
    for (const Part& part : builder.m_piece.parts) {
        if (part.mesh.isEmpty())
            block.fail(part.name + " has nothing to show");
    }
    return std::move(builder.m_piece);
}

// The fixed part exists from the start at index 0, the part that a fresh Scope points to.
PieceBuilder::PieceBuilder(const QString& name, const Library& library)
    : m_library(library), m_piece{.name = name, .parts{Part{.name = name}}}
{
}

// The scope comes by value: names given by let and point reach the later lines of the block and
// vanish at its end.
void PieceBuilder::runBlock(const SourceLine& block, Scope scope)
{
    for (const SourceLine& line : block.children)
        runLine(line, scope);
}

void PieceBuilder::runLine(const SourceLine& line, Scope& scope)
{
    struct Statement {
        void (PieceBuilder::*run)(MeasureReader&, Scope&) = &PieceBuilder::element;
        bool hasBlock = false;
    };
    static const QHash<QString, Statement> statements{
        {"let", {&PieceBuilder::let}},
        {"point", {&PieceBuilder::point}},
        {"use", {&PieceBuilder::use}},
        {"anchor", {&PieceBuilder::anchor}},
        {"group", {&PieceBuilder::group, true}},
        {"mirror", {&PieceBuilder::mirror, true}},
        {"repeat", {&PieceBuilder::repeat, true}},
        {"trim", {&PieceBuilder::trim, true}},
        {"part", {&PieceBuilder::part, true}},
    };

    // An unknown keyword yields a default Statement, which runs element().
    const Statement statement = statements.value(line.keyword());
    MeasureReader words(line, scope);
    (this->*statement.run)(words, scope);
    words.expectEnd();
    // One comparison catches both mistakes: a block statement without lines, and a plain one with
    // lines.
    if (statement.hasBlock == line.children.empty())
        line.fail(line.keyword() + (statement.hasBlock ? " needs lines under it" : " takes no lines under it"));
}

void PieceBuilder::let(MeasureReader& words, Scope& scope)
{
    const QString name = words.word();
    scope.values.insert_or_assign(name, words.measure());
}

void PieceBuilder::point(MeasureReader& words, Scope& scope)
{
    const QString name = words.word();
    scope.points.insert_or_assign(name, scope.frame.map(words.point()));
}

void PieceBuilder::group(MeasureReader& words, Scope& scope)
{
    runBlock(words.line(), scope.inside(words.placement()));
}

void PieceBuilder::mirror(MeasureReader& words, Scope& scope)
{
    // The suffix keeps names apart; without it the second run would define each part and anchor
    // twice. In nested mirrors the scales multiply and the suffixes add up, as in ".L.R".
    Scope left = scope;
    Scope right = scope;
    right.frame.scale *= QVector3D(-1, 1, 1);
    left.suffix += ".L";
    right.suffix += ".R";
    runBlock(words.line(), left);
    runBlock(words.line(), right);
}

void PieceBuilder::repeat(MeasureReader& words, Scope& scope)
{
    const int count = qRound(words.measure());
    words.expect("step");
    const QVector3D step = words.triple();
    // The first copy stands at the block's own origin: 3 copies with step 0 0.1 0 stand at heights
    // 0, 0.1 and 0.2. A count of zero or less makes none. Names get no number, so a part or anchor
    // inside fails at the second copy.
    for (int i = 0; i < count; ++i)
        runBlock(words.line(), scope.inside({step * i}));
}

void PieceBuilder::trim(MeasureReader& words, Scope& scope)
{
    Scope inner = scope;
    // Lines inside are drawn but add no solids, and no nested block can switch that back on.
    inner.collides = false;
    runBlock(words.line(), inner);
}

void PieceBuilder::use(MeasureReader& words, Scope& scope)
{
    if (!m_library.contains(words.peek()))
        words.failExpecting("the name of a shape");
    const QString name = words.word();
    Scope inner = scope.inside(words.placement());
    if (words.accept("with")) {
        do {
            const QString value = words.word();
            // Measures are read in the caller's scope, so `with` can pass on a value under its own
            // name. A let of the same name inside the shape replaces it.
            inner.values.insert_or_assign(value, words.measure());
        } while (words.accept(","));
    }

    if (m_shapesInUse.contains(name))
        words.line().fail(name + " uses itself");
    // Only shapes that are still running are listed, so one can be used many times in a row but
    // not within itself, even by way of others.
    m_shapesInUse.insert(name);
    runBlock(*m_library.at(name), inner);
    m_shapesInUse.remove(name);
}

void PieceBuilder::part(MeasureReader& words, Scope& scope)
{
    if (scope.part != 0)
        words.line().fail("a moving part cannot carry another");
    Part part{.name = claimName(words, scope)};
    part.mount = words.accept("slide") ? Part::Mount::Slide : Part::Mount::Hinge;
    if (part.mount == Part::Mount::Hinge)
        words.expect("hinge");
    // Subtracting the translation leaves a direction, turned and mirrored by the frame. It is read
    // before the placement, so the part's own rotation does not affect it.
    part.axis = (scope.frame.map(words.triple()) - scope.frame.translation).normalized();
    // A mirror image turns the other way round.
    if (part.mount == Part::Mount::Hinge)
        part.axis *= scope.frame.scale.x();

    Scope inner = scope.inside(words.placement());
    part.pivot = inner.frame.translation;
    inner.part = m_piece.parts.size();
    m_piece.parts.push_back(std::move(part));
    runBlock(words.line(), inner);
}

void PieceBuilder::anchor(MeasureReader& words, Scope& scope)
{
    const QString name = claimName(words, scope);
    m_piece.parts[scope.part].anchors.push_back({name, placeInPart(words.placement(), scope)});
}

void PieceBuilder::element(MeasureReader& words, Scope& scope)
{
    const Element element = readElement(words);
    Part& part = m_piece.parts[scope.part];
    // The mesh goes through the full frame and is truly mirrored. Solids may not be scaled, so
    // placeInPart() mirrors only their place and rotation, which is enough for such symmetric
    // shapes.
    part.mesh.append(element.mesh.transformed(Transform{-part.pivot} * scope.frame));
    if (!scope.collides)
        return;
    for (Solid solid : element.solids) {
        solid.transform = placeInPart(solid.transform, scope);
        part.solids.push_back(solid);
    }
}

QString PieceBuilder::claimName(MeasureReader& words, const Scope& scope)
{
    const QString name = m_piece.name + '.' + words.word() + scope.suffix;
    // Parts and anchors share one set of names, so an anchor cannot have the name of a part.
    if (m_names.contains(name))
        words.line().fail(name + " is defined twice");
    m_names.insert(name);
    return name;
}

Transform PieceBuilder::placeInPart(const Transform& local, const Scope& scope) const
{
    return Transform{-m_piece.parts[scope.part].pivot} * scope.place(local);
}

} // namespace zelmora::bake
