#pragma once

#include "equipment/Scope.h"
#include "source/WordReader.h"

namespace zelmora::bake {

/// Reads the measurements of a line of an equipment source, in the coordinates of the block around it.
class MeasureReader : public WordReader {
public:
    MeasureReader(const SourceLine& line, const Scope& scope) : WordReader(line), m_scope(scope) {}

    /// Numbers and names joined by + - * and /, without blanks: `height-0.035`.
    float measure();

    /// The measure after `keyword`, if that comes next.
    float option(const QString& keyword, float fallback) { return accept(keyword) ? measure() : fallback; }

    QVector3D triple() { return {measure(), measure(), measure()}; }

    /// Three measures, or the name of a point.
    QVector3D point();

    /// `from POINT to POINT [to POINT]…`, where `floor` is the point straight below the last.
    std::vector<QVector3D> path();

    /// `[at POINT]` and any number of `pitch`, `turn` and `roll` (about x, y and z), each on top of those before.
    Transform placement();

private:
    float valueOf(const QString& factor) const;

    const Scope& m_scope;
};

} // namespace zelmora::bake
