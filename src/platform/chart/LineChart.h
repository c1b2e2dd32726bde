#pragma once

#include "platform/chart/Plot.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Picture.h"

#include <functional>
#include <optional>

namespace zelmora {

/// A line chart of values over time, with a tooltip at the point nearest to the finger or the pointer.
class LineChart : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    explicit LineChart(QObject* parent);

    CONTROL(Picture, chartPicture)
    CONTROL(Label, chartToolTips)
    /// Where the point that the tooltip describes is drawn.
    OBSERVABLE(QPointF, tooltipPosition, setTooltipPosition, QPointF())

    PlotStyle style;

    /// A point's x is in Unix seconds; the points may come in any order.
    void setPoints(QList<QPointF> points, std::function<QString(QPointF)> describe);
    /// In time order.
    const QList<QPointF>& points() const { return m_points; }

    // For the skin, in its own coordinates.
    Q_INVOKABLE void resize(QSizeF size, double pixelsPerUnit);
    Q_INVOKABLE void pointAt(QPointF position);
    Q_INVOKABLE void stopPointing() { chartToolTips->setActive(false); }

private:
    void redraw();

    QList<QPointF> m_points;
    std::function<QString(QPointF)> m_describe;
    QSizeF m_size;
    double m_pixelsPerUnit = 1;
    std::optional<Plot> m_plot;
    bool m_isStale = false;
};

} // namespace zelmora
