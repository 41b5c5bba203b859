/*
 * Draws a seeking slider by itself and turns mouse positions into slider positions with the same
 * groove geometry, so that the handle stays under the mouse. Mouse input goes through
 * setSliderPosition(), while keys and the wheel are left to the base class. Each slider action
 * passes keepInUsableRange() before the value follows, which holds the handle inside the usable
 * part. In show-only mode the bar paints just the groove and the highlighted range, and leaves
 * mouse presses, wheel and keys to its parent.
 */
#include "raziredu/ZyPlaySeekingBar.h"

#include "framework/ZyResourceMgr.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace {

constexpr int GrooveThickness = 6;
constexpr int HandleDiameter = 14;

} // namespace

ZyPlaySeekingBar::ZyPlaySeekingBar(QWidget* parent) : ZyPlaySeekingBar(Qt::Horizontal, parent) {}

ZyPlaySeekingBar::ZyPlaySeekingBar(Qt::Orientation orientation, QWidget* parent) : ZySlider(orientation, parent)
{
    // Without tracking, move events come only while a mouse button is held.
    setMouseTracking(false);
    // Connected before any caller, so that callers of actionTriggered() already see the corrected position.
    connect(this, &QAbstractSlider::actionTriggered, this, &ZyPlaySeekingBar::keepInUsableRange);
}

void ZyPlaySeekingBar::setUsableRange(int from, int to)
{
    m_usableFrom = from;
    // A reversed range collapses to its start: 40 to 10 becomes 40 to 40.
    m_usableTo = std::max(from, to);
    update();
}

void ZyPlaySeekingBar::setTrimRangeShowOnly(bool showOnly)
{
    m_showOnly = showOnly;
    setFocusPolicy(showOnly ? Qt::NoFocus : Qt::StrongFocus);
    update();
}

void ZyPlaySeekingBar::keepInUsableRange()
{
    // std::clamp() needs a lower bound that isn't above the upper one. The inner max() ensures it:
    // with a least position of 30 and a greatest of 20, both bounds become 30.
    const int kept = std::clamp(sliderPosition(), minUsablePos(), std::max(minUsablePos(), maxUsablePos()));
    if (kept != sliderPosition())
        setSliderPosition(kept); // Inside triggerAction() this only moves the position; the value follows.
}

QSize ZyPlaySeekingBar::sizeHint() const
{
    const int thickness = ZyResourceMgr::scaled(HandleDiameter + 4);
    return orientation() == Qt::Horizontal ? QSize(ZyResourceMgr::scaled(200), thickness)
                                           : QSize(thickness, ZyResourceMgr::scaled(200));
}

QSize ZyPlaySeekingBar::minimumSizeHint() const
{
    const int thickness = ZyResourceMgr::scaled(HandleDiameter + 4);
    return orientation() == Qt::Horizontal ? QSize(thickness * 2, thickness) : QSize(thickness, thickness * 2);
}

QRect ZyPlaySeekingBar::grooveRect() const
{
    // Half a handle is left free at each end, so that the handle isn't cut off at the minimum or
    // maximum. At zoom 1 a bar 200 wide has its groove from 7 on, 186 wide. The length is held at
    // 1 or more for bars narrower than the handle.
    const int margin = ZyResourceMgr::scaled(HandleDiameter) / 2;
    const int thickness = ZyResourceMgr::scaled(GrooveThickness);
    if (orientation() == Qt::Horizontal)
        return {margin, (height() - thickness) / 2, std::max(1, width() - 2 * margin), thickness};
    return {(width() - thickness) / 2, margin, thickness, std::max(1, height() - 2 * margin)};
}

int ZyPlaySeekingBar::positionOf(int value) const
{
    const QRect groove = grooveRect();
    const bool horizontal = orientation() == Qt::Horizontal;
    const int span = horizontal ? groove.width() : groove.height();
    // With a range of 0 to 100 on that 186 wide groove, value 50 lies 93 along it, which is 100 in
    // the widget. An inverted bar measures from the other end. valueAt() is the reverse of this
    // and has to use the same groove and the same inversion.
    const int offset = QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, invertedAppearance());
    return (horizontal ? groove.left() : groove.top()) + offset;
}

void ZyPlaySeekingBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect groove = grooveRect();
    const bool horizontal = orientation() == Qt::Horizontal;
    const qreal radius = (horizontal ? groove.height() : groove.width()) / 2.0;
    const auto stretch = [&](int from, int to) {
        // On an inverted bar the later value has the smaller coordinate, so the ends are sorted
        // before the rectangle is made.
        const int a = positionOf(from), b = positionOf(to);
        return horizontal ? QRectF(std::min(a, b), groove.top(), std::abs(b - a), groove.height())
                          : QRectF(groove.left(), std::min(a, b), groove.width(), std::abs(b - a));
    };

    // Fully transparent when enabled; the alpha then tells the end of this method to skip the
    // dimming layer.
    const QColor dim = isEnabled() ? QColor(0, 0, 0, 0) : QColor(0, 0, 0, 110);
    painter.setBrush(m_grooveColor);
    painter.drawRoundedRect(groove, radius, radius);
    const auto [from, to] = highlightedRange();
    painter.setBrush(m_usableColor);
    painter.drawRoundedRect(stretch(from, to), radius, radius);
    if (!m_showOnly) {
        painter.setBrush(m_playedColor);
        // The played part starts where the highlighted range starts. If that is 40 and the handle
        // is at 20, the stretch runs from 40 to 40 and is empty, not drawn backwards.
        painter.drawRoundedRect(stretch(std::max(minimum(), from), std::max(sliderPosition(), from)), radius, radius);

        const int centre = positionOf(sliderPosition());
        const qreal diameter = ZyResourceMgr::scaled(HandleDiameter);
        const QPointF middle = horizontal ? QPointF(centre, height() / 2.0) : QPointF(width() / 2.0, centre);
        painter.setBrush(isEnabled() ? m_handleColor : m_usableColor);
        painter.setPen(QPen(m_grooveColor, 1));
        painter.drawEllipse(middle, diameter / 2, diameter / 2);
    }
    if (dim.alpha()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(dim);
        painter.drawRoundedRect(groove, radius, radius);
    }
}

int ZyPlaySeekingBar::valueAt(QPoint point) const
{
    const QRect groove = grooveRect();
    const bool horizontal = orientation() == Qt::Horizontal;
    const int offset = horizontal ? point.x() - groove.left() : point.y() - groove.top();
    // A point before the groove counts as its start, so a drag may leave the widget and the handle
    // waits at the end.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), std::max(0, offset),
                                           horizontal ? groove.width() : groove.height(), invertedAppearance());
}

// The bar draws itself, so it follows the mouse by its own geometry rather than the style's: a press anywhere takes
// the handle there and starts dragging it.
void ZyPlaySeekingBar::mousePressEvent(QMouseEvent* event)
{
    // A bar whose minimum equals its maximum has nowhere to seek to, so the press goes on to the
    // parent.
    if (m_showOnly || event->button() != Qt::LeftButton || maximum() == minimum())
        return event->ignore();
    event->accept();
    // The slider must be down first, because setSliderPosition() emits sliderMoved() only while it
    // is.
    setSliderDown(true);
    setSliderPosition(valueAt(event->position().toPoint()));
}

void ZyPlaySeekingBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown())
        return event->ignore();
    event->accept();
    setSliderPosition(valueAt(event->position().toPoint()));
}

void ZyPlaySeekingBar::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button in the middle of a drag doesn't end it.
    if (!isSliderDown() || event->button() != Qt::LeftButton)
        return event->ignore();
    event->accept();
    setSliderDown(false);
}

void ZyPlaySeekingBar::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so that an area around the bar can still
    // scroll.
    if (m_showOnly)
        return event->ignore();
    ZySlider::wheelEvent(event);
}

void ZyPlaySeekingBar::keyPressEvent(QKeyEvent* event)
{
    if (m_showOnly)
        return event->ignore();
    ZySlider::keyPressEvent(event);
}
