#pragma once

#include "platform/stage/model/ModelFile.h"

#include <QStringList>

namespace zelmora {

/// A few nodes of a model, centred and sized to fill a square picture at every angle. They are small enough to be
/// drawn by the processor, which lets a list show many of them without a 3D view for each.
class Turntable {
public:
    /// The nodes of these names, with their children. Those that lie apart, left and right, are moved together.
    Turntable(const ModelFile& file, const QStringList& names);

    /// Turned about the vertical axis and seen from a little above, on a transparent background.
    QImage picture(int side, float degrees) const;

private:
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector3D colour;
    };

    void add(const Mesh& mesh, const Transform& placement);
    void moveToMiddle(std::size_t firstVertex);
    void fillFrame();

    std::vector<Vertex> m_vertices;
    std::vector<quint32> m_indices;
};

} // namespace zelmora
