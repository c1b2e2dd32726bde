/*
 * Evaluates the measures, points, paths and placements of a source line against the names in its
 * scope. Results are in the block's own coordinates, while named points and the floor belong to
 * the piece, so these are taken back through the frame.
 */
#include "equipment/MeasureReader.h"

#include <QRegularExpression>

#include <cmath>

namespace zelmora::bake {

float MeasureReader::valueOf(const QString& factor) const
{
    if (const auto named = m_scope.values.find(factor); named != m_scope.values.end())
        return named->second;
    bool isNumber = false;
    const float value = factor.toFloat(&isNumber);
    if (!isNumber)
        line().fail(QString("\"%1\" is neither a number nor a name given by let").arg(factor));
    return value;
}

float MeasureReader::measure()
{
    static const QRegularExpression wellFormed(R"(^-?[\w.]+([-+*/][\w.]+)*$)");
    static const QRegularExpression operation(R"(([-+*/]?)([\w.]+))");
    if (!wellFormed.match(peek()).hasMatch())
        failExpecting("a measure");

    const QString text = word();
    float sum = 0;
    float term = 0;
    for (const QRegularExpressionMatch& match : operation.globalMatch(text)) {
        const QString sign = match.captured(1);
        const float value = valueOf(match.captured(2));
        // `sum` holds the finished terms and `term` the one still open, so * and / bind tighter.
        // For 1-0.5*0.2/4 the sum becomes 1 and the term goes from -0.5 to -0.1 to -0.025, which
        // gives 0.975.
        if (sign == "*")
            term *= value;
        else if (sign == "/")
            term /= value;
        else
            sum += std::exchange(term, sign == "-" ? -value : value);
    }
    // Catches a division by zero.
    if (!std::isfinite(sum + term))
        line().fail(text + " has no value");
    return sum + term;
}

QVector3D MeasureReader::point()
{
    if (m_scope.points.contains(peek()))
        return m_scope.frame.unmap(m_scope.points.at(word()));
    return triple();
}

std::vector<QVector3D> MeasureReader::path()
{
    expect("from");
    std::vector<QVector3D> points{point()};
    expect("to");
    do {
        const QVector3D last = points.back();
        // The floor is height zero of the piece, even in a tilted block: (0.3, 0.9, 0.1) in the
        // piece leads to (0.3, 0, 0.1).
        points.push_back(accept("floor") ? m_scope.frame.unmap(m_scope.frame.map(last) * QVector3D(1, 0, 1)) : point());
        if (points.back() == last)
            line().fail("a stretch of the path has no length");
    } while (accept("to"));
    return points;
}

Transform MeasureReader::placement()
{
    static const std::map<QString, QVector3D> axes{{"pitch", {1, 0, 0}}, {"turn", {0, 1, 0}}, {"roll", {0, 0, 1}}};
    Transform result;
    if (accept("at"))
        result.translation = point();
    while (axes.contains(peek())) {
        const QVector3D axis = axes.at(word());
        // Later turns go on the left, about the block's unturned axes: "pitch 90 turn 90" takes y
        // to z and then to x.
        result.rotation = QQuaternion::fromAxisAndAngle(axis, measure()) * result.rotation;
    }
    return result;
}

} // namespace zelmora::bake
