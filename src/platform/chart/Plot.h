#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <QPolygonF>

class QChart;
class QGraphicsScene;
class QPainter;

namespace zelmora {

struct PlotStyle {
    QColor line;
    double shadeOpacity = 0.1;
    int timeDivisions = 2;
    /// In canvas units, between the ends of the time axis and the first and last point.
    double timeMargin = 0;
};

/// Values over time, laid out in a rectangle of canvas units: Qt Charts draws the axes, and a painter the curve. A
/// point's x is in Unix seconds.
class Plot {
public:
    /// There must be at least one point, and they must be in time order.
    Plot(QList<QPointF> points, const PlotStyle& style, QSizeF size, double pixelsPerUnit);

    const QImage& image() const { return m_image; }

    /// Where points lie closer together than a line is thick, as years of sets do, the line is a band between these.
    struct Edges {
        QPolygonF top;
        QPolygonF bottom;
    };

    QPointF positionOf(QPointF point) const;
    /// The point that is drawn nearest to this position.
    QPointF pointNearest(QPointF position) const;

private:
    double pointSize() const;
    void layOut(QChart& chart, QSizeF size);
    void drawCurve(QPainter& painter) const;
    void draw(QGraphicsScene& scene, double pixelsPerUnit);

    QList<QPointF> m_points;
    PlotStyle m_style;
    QRectF m_area;  ///< Inside the axes.
    QRectF m_range; ///< The times and values that the axes span.
    QImage m_image;
};

} // namespace zelmora
