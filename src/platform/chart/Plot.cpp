#include "platform/chart/Plot.h"

#include "platform/chart/SmoothCurve.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>

namespace zelmora {

namespace {

constexpr int kValueDivisions = 4;
constexpr int kValueFontSize = 30;
constexpr int kTimeFontSize = 25;
constexpr double kShortestSpanSeconds = 10 * 60;
constexpr double kCurveStep = 4;
constexpr double kLineWidth = 4;
constexpr QMargins kMargins(16, 16, 24, 24);
constexpr double kRoughWidthOfLabels = 200;
const QColor kAxisColour(0xB9BDC6);
const QColor kLabelColour(0x7C818C);

// More points than this would merge into a band that hides the line.
constexpr qsizetype kMostMarkedPoints = 200;

/// The least round whole number that, times the number of divisions, reaches above `highest`.
double valueStepFor(double highest)
{
    for (double decade = 1;; decade *= 10) {
        for (const double factor : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}) {
            const double step = factor * decade;
            if (step == std::floor(step) && step * kValueDivisions > highest)
                return step;
        }
    }
}

template <class Axis>
Axis* makeAxis(QChart& chart, Qt::Alignment side, int divisions, int fontSize)
{
    QFont font("Inter");
    font.setPixelSize(fontSize);

    auto* axis = new Axis(&chart);
    axis->setTickCount(divisions + 1);
    axis->setGridLineVisible(false);
    axis->setLinePen(QPen(kAxisColour, 2));
    axis->setLabelsFont(font);
    axis->setLabelsColor(kLabelColour);
    axis->setTruncateLabels(false);
    chart.addAxis(axis, side);
    return axis;
}

/// The highest and the lowest edge of a line through `positions`. Vertices closer together than half a step of the
/// curve are the knots of several sets, and share one vertex of each edge.
Plot::Edges edgesOf(const QPolygonF& positions)
{
    Plot::Edges edges;
    for (auto first = positions.begin(); first != positions.end();) {
        const auto end = std::find_if(first, positions.end(),
                                      [&](QPointF position) { return position.x() - first->x() >= kCurveStep / 2; });
        const auto [highest, lowest] = std::ranges::minmax(std::ranges::subrange(first, end), {}, &QPointF::y);
        edges.top.append({first->x(), highest.y()});
        edges.bottom.append({first->x(), lowest.y()});
        first = end;
    }
    return edges;
}

} // namespace

Plot::Plot(QList<QPointF> points, const PlotStyle& style, QSizeF size, double pixelsPerUnit)
    : m_points(std::move(points)), m_style(style)
{
    const double width = size.width() - kRoughWidthOfLabels; // The axes' true width depends on the range.
    const double middle = (m_points.first().x() + m_points.last().x()) / 2;
    const double dataSpan = std::max(m_points.last().x() - m_points.first().x(), kShortestSpanSeconds);
    const double span = dataSpan * width / (width - 2 * std::max(style.timeMargin, pointSize()));
    const double top = kValueDivisions * valueStepFor(std::ranges::max(m_points, {}, &QPointF::y).y());
    m_range = QRectF(middle - span / 2, 0, span, top);

    QGraphicsScene scene(QRectF({}, size));
    QChart chart;
    scene.addItem(&chart);
    layOut(chart, size);
    draw(scene, pixelsPerUnit);
}

double Plot::pointSize() const
{
    return m_points.size() == 1 ? 20 : 10;
}

QPointF Plot::positionOf(QPointF point) const
{
    return {m_area.left() + m_area.width() * (point.x() - m_range.x()) / m_range.width(),
            m_area.bottom() - m_area.height() * point.y() / m_range.height()};
}

QPointF Plot::pointNearest(QPointF position) const
{
    // Time counts for more than value, so that the finger need not be on the line.
    return std::ranges::min(m_points, {}, [&](QPointF point) {
        const QPointF away = positionOf(point) - position;
        return std::hypot(away.x(), away.y() / 4);
    });
}

void Plot::layOut(QChart& chart, QSizeF size)
{
    chart.legend()->hide();
    chart.setBackgroundVisible(false);
    chart.setMargins(kMargins);
    chart.layout()->setContentsMargins(0, 0, 0, 0);

    auto* values = makeAxis<QCategoryAxis>(chart, Qt::AlignLeft, kValueDivisions, kValueFontSize);
    values->setRange(0, m_range.height());
    values->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The origin goes unnamed: its label would stand over the first time's, which is centred under it.
    for (int division = 1; division <= kValueDivisions; ++division) {
        const double value = m_range.height() * division / kValueDivisions;
        values->append(QString::number(value, 'f', 0) + "&nbsp;", value);
    }
    auto* times = makeAxis<QDateTimeAxis>(chart, Qt::AlignBottom, m_style.timeDivisions, kTimeFontSize);
    times->setRange(QDateTime::fromMSecsSinceEpoch(qRound64(m_range.left() * 1000)),
                    QDateTime::fromMSecsSinceEpoch(qRound64(m_range.right() * 1000)));
    times->setFormat("'<center>'MM/dd/yyyy'<br>'HH:mm'</center>'"); // On two lines, so that six fit side by side.

    chart.setGeometry(QRectF({}, size));
    chart.layout()->activate();
    m_area = chart.plotArea();
}

void Plot::drawCurve(QPainter& painter) const
{
    // One sampled curve is both the line and the edge of the shade: Qt's own spline loops on uneven times.
    QPolygonF positions;
    for (const QPointF vertex : smoothCurve(m_points, kCurveStep * m_range.width() / m_area.width()))
        positions.append(positionOf(vertex));
    if (positions.size() < 2)
        return;
    const Edges edges = edgesOf(positions);

    QColor tint = m_style.line;
    tint.setAlphaF(float(m_style.shadeOpacity));
    QPolygonF shade = edges.top;
    shade << QPointF(shade.last().x(), m_area.bottom()) << QPointF(shade.first().x(), m_area.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawPolygon(shade);

    const QPen pen(m_style.line, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    if (edges.top != edges.bottom) {
        QPolygonF band = edges.top;
        std::ranges::copy(edges.bottom | std::views::reverse, std::back_inserter(band));
        painter.setBrush(m_style.line);
        painter.drawPolygon(band);
        painter.setPen(pen);
        painter.drawPolyline(edges.bottom);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(edges.top);
}

void Plot::draw(QGraphicsScene& scene, double pixelsPerUnit)
{
    m_image = QImage((scene.sceneRect().size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    scene.render(&painter, scene.sceneRect(), scene.sceneRect());
    drawCurve(painter);

    if (m_points.size() <= kMostMarkedPoints) {
        painter.setPen(QPen(m_style.line, pointSize() + kLineWidth, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF point : m_points)
            painter.drawPoint(positionOf(point));
    }
}

} // namespace zelmora
