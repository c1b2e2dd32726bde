/*
 * Turns points into a picture with a tooltip. New points or a new size only mark the chart stale;
 * the plot is rebuilt when the frame ends, and pointing is answered from that plot.
 */
#include "platform/chart/LineChart.h"

#include "platform/loop/FrameLoop.h"

#include <algorithm>
#include <utility>

namespace zelmora {

LineChart::LineChart(QObject* parent) : Control(parent)
{
    stopPointing();
    // Once a frame, however many changes the frame brought.
    connect(&frameLoop(), &FrameLoop::frameEnded, this, [this] {
        if (std::exchange(m_isStale, false))
            redraw();
    });
}

void LineChart::setPoints(QList<QPointF> points, std::function<QString(QPointF)> describe)
{
    m_points = std::move(points);
    // Plot takes its time range from the first and last points, so the order matters; points of
    // equal time stay as they came.
    std::ranges::stable_sort(m_points, {}, &QPointF::x);
    m_describe = std::move(describe);
    m_isStale = true;
}

void LineChart::resize(QSizeF size, double pixelsPerUnit)
{
    m_size = size;
    m_pixelsPerUnit = pixelsPerUnit;
    m_isStale = true;
}

void LineChart::redraw()
{
    stopPointing();
    m_plot.reset();
    // Plot reads the first point unchecked, so an empty list must not reach it; the picture is
    // then cleared.
    if (!m_points.isEmpty() && !m_size.isEmpty())
        m_plot.emplace(m_points, style, m_size, m_pixelsPerUnit);
    chartPicture->setTexture(m_plot ? m_plot->image() : QImage());
}

void LineChart::pointAt(QPointF position)
{
    if (!m_plot)
        return;
    const QPointF point = m_plot->pointNearest(position);
    chartToolTips->setText(m_describe(point));
    chartToolTips->setActive(true);
    setTooltipPosition(m_plot->positionOf(point));
}

} // namespace zelmora

#include "moc_LineChart.cpp"
