#include "platform/ui/View.h"

#include <memory>

namespace zelmora {

namespace {

// No layout reaches further than this from its resting place into the canvas.
constexpr QSizeF kReach(1080, 2400);

} // namespace

View::View(QObject* parent) : Component(parent)
{
    for (const auto change : {&View::activeChanged, &View::anchoredPositionChanged, &View::coveredChanged})
        connect(this, change, this, &View::updateInSight);
}

void View::setRestingPosition(QPointF position)
{
    m_restingPosition = position;
    emit anchoredPositionChanged();
}

QPointF View::offset() const
{
    const QPointF shift = anchoredPosition() - m_restingPosition;
    return {shift.x(), -shift.y()};
}

QString View::layoutName() const
{
    return QString::fromLatin1(metaObject()->className()).section("::", -1) + "Layout";
}

Tween::Step View::moveTo(QPointF target, double duration)
{
    const auto from = std::make_shared<QPointF>();
    return {
        .duration = duration,
        .begin = [this, from] { *from = anchoredPosition(); },
        .apply = [this, from, target](double t) { setAnchoredPosition(*from * (1 - t) + target * t); },
    };
}

void View::updateInSight()
{
    const QSizeF reach = kReach.expandedTo(size());
    const bool onCanvas = qAbs(offset().x()) < reach.width() && qAbs(offset().y()) < reach.height();
    setInSight(active() && onCanvas && !covered());
}

} // namespace zelmora

#include "moc_View.cpp"
