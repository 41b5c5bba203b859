/*
 * Draws two flag-shaped handles on top of the position bar and lets the mouse drag them. A left
 * press on a flag starts a drag, and until the release the mouse events stay here; other presses
 * go to the base class and move the play handle. The start never passes the end, whichever way the
 * two are set.
 */
#include "raziredu/ZyTrimSeekingBar.h"

#include "framework/ZyResourceMgr.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int TrimHandleSize = 9;

} // namespace

ZyTrimSeekingBar::ZyTrimSeekingBar(QWidget* parent) : ZyPlaySeekingBar(Qt::Horizontal, parent) {}

void ZyTrimSeekingBar::setTrimStartEnd(int start, int end, int handles)
{
    // Swapped arguments are put in order: 80 and 20 become a trim from 20 to 80.
    m_start = std::min(start, end);
    m_end = std::max(start, end);
    m_handlesShown = handles != 0;
    update();
}

void ZyTrimSeekingBar::onTrimStartChanged(int start)
{
    // Stops at the other handle: with the end at 60, a start of 90 becomes 60. No signal is
    // emitted, so a control connected in both directions doesn't loop.
    m_start = std::min(start, m_end);
    update();
}

void ZyTrimSeekingBar::onTrimEndChanged(int end)
{
    m_end = std::max(end, m_start);
    update();
}

QSize ZyTrimSeekingBar::sizeHint() const
{
    return ZyPlaySeekingBar::sizeHint() + QSize(0, ZyResourceMgr::scaled(TrimHandleSize) * 2);
}

QSize ZyTrimSeekingBar::minimumSizeHint() const
{
    return ZyPlaySeekingBar::minimumSizeHint() + QSize(0, ZyResourceMgr::scaled(TrimHandleSize) * 2);
}

QPolygonF ZyTrimSeekingBar::handleShape(int value, bool start) const
{
    // A right-angled flag that points into the trimmed stretch, below the groove.
    const qreal x = positionOf(value);
    // Start and end flags extend to opposite sides of their x. With a size of 9 and x at 100, the
    // start covers 100 to 109 and the end 91 to 100, so both stay visible at the same value.
    const qreal top = grooveRect().bottom() + ZyResourceMgr::scaled(3);
    const qreal size = ZyResourceMgr::scaled(TrimHandleSize);
    const qreal inward = start ? size : -size;
    return QPolygonF({{x, top}, {x, top + size * 1.4}, {x + inward, top + size * 1.4}});
}

ZyTrimSeekingBar::Dragging ZyTrimSeekingBar::handleAt(QPointF point) const
{
    if (!m_handlesShown)
        return Dragging::None;
    const qreal slack = ZyResourceMgr::scaled(3);
    // The slack makes the two areas overlap when the handles are close together; the end is tested
    // first and wins there.
    for (const auto& [value, start] : {std::pair{m_end, false}, {m_start, true}}) {
        if (handleShape(value, start).boundingRect().adjusted(-slack, -slack, slack, slack).contains(point))
            return start ? Dragging::Start : Dragging::End;
    }
    return Dragging::None;
}

void ZyTrimSeekingBar::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the flags lie over the bar.
    ZyPlaySeekingBar::paintEvent(event);
    if (!m_handlesShown)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_trimHandleColor.darker(160), 1));
    painter.setBrush(isEnabled() ? m_trimHandleColor : m_trimHandleColor.darker(200));
    painter.drawPolygon(handleShape(m_start, true));
    painter.drawPolygon(handleShape(m_end, false));
}

void ZyTrimSeekingBar::mousePressEvent(QMouseEvent* event)
{
    // While the handles are hidden handleAt() finds none, so the press goes to the play handle.
    m_dragging = event->button() == Qt::LeftButton ? handleAt(event->position()) : Dragging::None;
    if (m_dragging == Dragging::None)
        return ZyPlaySeekingBar::mousePressEvent(event);
    event->accept();
}

void ZyTrimSeekingBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging == Dragging::None)
        return ZyPlaySeekingBar::mouseMoveEvent(event);
    event->accept();
    const int value = std::clamp(valueAt(event->position().toPoint()), minimum(), maximum());
    if (m_dragging == Dragging::Start) {
        const int start = std::min(value, m_end);
        // Pushing against the other handle yields the same value again, and then neither a repaint
        // nor a signal follows.
        if (start != m_start) {
            m_start = start;
            update();
            emit trimStartChanged(start);
        }
    } else {
        const int end = std::max(value, m_start);
        if (end != m_end) {
            m_end = end;
            update();
            emit trimEndChanged(end);
        }
    }
}

void ZyTrimSeekingBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging == Dragging::None)
        return ZyPlaySeekingBar::mouseReleaseEvent(event);
    m_dragging = Dragging::None;
    event->accept();
}
