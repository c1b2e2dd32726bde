#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

class QChart;
class QGraphicsScene;

namespace zelmora {

struct PlotStyle {
    QColor line;
    double shadeOpacity = 0.1;
    int timeDivisions = 2;
    /// In canvas units, between the ends of the time axis and the first and last point.
    double timeMargin = 0;
};

/// Values over time, laid out in a rectangle of canvas units and drawn by Qt Charts. A point's x is in Unix seconds.
class Plot {
public:
    /// There must be at least one point, and they must be in time order.
    Plot(QList<QPointF> points, const PlotStyle& style, QSizeF size, double pixelsPerUnit);

    const QImage& image() const { return m_image; }

    QPointF positionOf(QPointF point) const;
    /// The point that is drawn nearest to this position.
    QPointF pointNearest(QPointF position) const;

private:
    double pointSize() const;
    void layOut(QChart& chart, QSizeF size);
    void addCurve(QChart& chart) const;
    void draw(QGraphicsScene& scene, double pixelsPerUnit);

    QList<QPointF> m_points;
    PlotStyle m_style;
    QRectF m_area;  ///< Inside the axes.
    QRectF m_range; ///< The times and values that the axes span.
    QImage m_image;
};

} // namespace zelmora
