#pragma once

#include <QImage>
#include <QVector3D>

#include <vector>

namespace zelmora {

/// A square picture into which shaded triangles are drawn, the nearer over the farther.
class Raster {
public:
    struct Point {
        /// The picture reaches from -1 to 1, with y upwards and z towards the eye.
        QVector3D position;
        QVector3D colour;
    };

    explicit Raster(int side);

    /// Draws nothing of a triangle that faces away.
    void fill(const Point& a, const Point& b, const Point& c);

    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    std::vector<float> m_depths;
};

} // namespace zelmora
