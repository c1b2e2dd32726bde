#pragma once

#include "platform/stage/model/ModelFile.h"

#include <QMatrix4x4>
#include <QStringList>

namespace zelmora {

/// A few nodes of a model, centred and sized to fill a square picture at every angle. They are small enough to be
/// drawn by the processor, which lets a list show many of them without a 3D view for each. They turn about the
/// vertical, but where bars may roll, a bar, which would be a speck seen end on, lies along the picture's diagonal and
/// rolls about its length.
class Turntable {
public:
    enum class Bars { Turn, Roll };

    /// The nodes of these names, with their children. Those that lie apart, left and right, are moved together.
    Turntable(const ModelFile& file, const QStringList& names, Bars bars = Bars::Turn);

    /// Turned so many degrees, on a transparent background.
    QImage picture(int side, float degrees) const;

private:
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector3D colour;
    };

    void add(const Mesh& mesh, const Transform& placement);
    void moveToMiddle(std::size_t firstVertex);
    bool isBar() const;
    void layAlongX();
    void fillFrame();
    float uprightReach() const;
    float barReach() const;
    QMatrix4x4 turned(float degrees) const;

    std::vector<Vertex> m_vertices;
    std::vector<quint32> m_indices;
    bool m_isBar = false;
};

} // namespace zelmora
