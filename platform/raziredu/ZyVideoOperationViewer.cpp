/*
 * Lays a focus zone over the video that the user can move and resize. The zone is stored in
 * logical pixels of the video; toView() and toLogic() convert between these and the widget through
 * firstEyeRect(). Drags and the setters compute a new zone with moved() or resized(), which keep
 * it in the picture, and hand it to changeZone(), which repaints and, for the user's changes,
 * emits focusRectChanged(). setLogicVideo() comes first, since the limits and the pixel shape
 * derive from it.
 */
#include "raziredu/ZyVideoOperationViewer.h"

#include "framework/ZyResourceMgr.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int HandleSize = 7;

} // namespace

ZyVideoOperationViewer::ZyVideoOperationViewer(QWidget* parent) : ZyVideoViewer(parent)
{
    // Lets the cursor show what a press would grab before any button is down.
    setMouseTracking(true);
}

void ZyVideoOperationViewer::reset()
{
    // Back to no video, which also ends a drag. The smallest size and the show and mask settings
    // stay, and nothing is emitted.
    m_logic = {};
    m_zone = {};
    m_ratio = 0;
    m_pixelAspect = 1;
    m_dragEdges = NoEdge;
    update();
}

void ZyVideoOperationViewer::setLogicVideo(const QSize& logicSize, int aspectNum, int aspectDen, const QRect& zone,
                                           const QSize& minZone)
{
    m_logic = logicSize;
    // The width of a logical pixel on screen relative to its height: the shown aspect divided by
    // that of the logical size. 720x576 shown at 16:9 gives 1.778 / 1.25 = 1.422. An unusable
    // aspect or size counts as square pixels.
    m_pixelAspect = aspectNum > 0 && aspectDen > 0 && !logicSize.isEmpty()
                        ? double(aspectNum) / aspectDen / (double(logicSize.width()) / logicSize.height())
                        : 1;
    // At least 1x1, and no larger than the video, so that a zone of the smallest size can fit.
    m_minZone = minZone.boundedTo(logicSize).expandedTo({1, 1});
    m_zone = moved(zone, zone.topLeft());
    update();
}

void ZyVideoOperationViewer::setShowFocusZone(bool show)
{
    m_showZone = show;
    update();
}

void ZyVideoOperationViewer::setMaskUnfocusZone(bool mask)
{
    m_mask = mask;
    update();
}

void ZyVideoOperationViewer::setFocusZoneKeepAspectRatioByLogic(bool keep, int w, int h, bool quiet)
{
    // A ratio of 0 means that width and height are free. With `quiet` the ratio is just stored and
    // first takes effect at the next resize; otherwise the zone is reshaped around its centre at
    // once, its width leading, and the change is reported.
    m_ratio = keep && w > 0 && h > 0 ? double(w) / h : 0;
    if (m_ratio > 0 && !quiet && !m_zone.isEmpty())
        changeZone(resized(m_zone, m_zone.size(), NoEdge, true), true);
}

void ZyVideoOperationViewer::setFocusZoneKeepAspectRatioByView(bool keep, int w, int h, bool quiet)
{
    // On screen a logical pixel is m_pixelAspect wide, so the ratio in logical pixels is the shown one divided by it.
    const int precision = 10000;
    // The other setter takes whole numbers, so both sides are scaled up to keep four decimals.
    // 16:9 with a pixel aspect of 1.422 becomes 112500:90000, a logical ratio of 1.25. The pixel
    // aspect is read now, so a ratio by view has to be set again after setLogicVideo() changes it.
    setFocusZoneKeepAspectRatioByLogic(keep, int(std::lround(double(w) / m_pixelAspect * precision)), h * precision,
                                       quiet);
}

void ZyVideoOperationViewer::onFocusRectChanged(const QRect& zone)
{
    // Like the other setters from outside, this doesn't report back, so a form connected in both
    // directions gets no echo. The rectangle is cut to the picture but not fitted to the ratio.
    changeZone(zone.intersected(QRect(QPoint(), m_logic)), false);
}

void ZyVideoOperationViewer::onFocusLeftChanged(int left)
{
    changeZone(moved(m_zone, {left, m_zone.top()}), false);
}

void ZyVideoOperationViewer::onFocusTopChanged(int top)
{
    changeZone(moved(m_zone, {m_zone.left(), top}), false);
}

void ZyVideoOperationViewer::onFocusWidthChanged(int width)
{
    // The top left corner stays; under a fixed ratio the height follows the width, and in
    // onFocusHeightChanged() the width follows the height.
    changeZone(resized(m_zone, QSizeF(width, m_zone.height()), Left | Top, true), false);
}

void ZyVideoOperationViewer::onFocusHeightChanged(int height)
{
    changeZone(resized(m_zone, QSizeF(m_zone.width(), height), Left | Top, false), false);
}

QRect ZyVideoOperationViewer::moved(const QRect& zone, QPoint topLeft) const
{
    const QSize size = zone.size().boundedTo(m_logic);
    // Moving keeps the size and stops at the border: a zone 400 wide in a video of 1920 goes no
    // further right than 1520.
    const int x = std::clamp(topLeft.x(), 0, std::max(0, m_logic.width() - size.width()));
    const int y = std::clamp(topLeft.y(), 0, std::max(0, m_logic.height() - size.height()));
    return {QPoint(x, y), size};
}

// Fits a wanted size into the picture in a set order: smallest size, then ratio, then the room
// available. The room comes last and so wins over the smallest size. `fixedEdges` tells which
// edges stay in place; an axis with none keeps its centre. `widthLeads` matters only while a ratio
// is set.
QRect ZyVideoOperationViewer::resized(const QRect& zone, QSizeF wanted, int fixedEdges, bool widthLeads) const
{
    // Where the zone may reach from the edges that stay.
    const auto room = [](int fixedLow, int fixedHigh, int low, int high, int extent) {
        if (fixedLow && !fixedHigh)
            return double(extent - low);
        if (fixedHigh && !fixedLow)
            return double(high);
        // Around a fixed centre both sides grow alike, so the nearer border limits them: 100 to
        // 500 in a width of 1920 has its centre at 300 and may become 600 wide.
        return 2.0 * std::min((low + high) / 2.0, extent - (low + high) / 2.0);
    };
    // left() + width() is the edge past the last pixel; QRect::right() would be one less.
    const double roomW =
        room(fixedEdges & Left, fixedEdges & Right, zone.left(), zone.left() + zone.width(), m_logic.width());
    const double roomH =
        room(fixedEdges & Top, fixedEdges & Bottom, zone.top(), zone.top() + zone.height(), m_logic.height());

    double w = std::max<double>(wanted.width(), m_minZone.width());
    double h = std::max<double>(wanted.height(), m_minZone.height());
    if (m_ratio > 0) {
        if (widthLeads)
            h = w / m_ratio;
        else
            w = h * m_ratio;
        // The smallest size still holds, now in the ratio.
        const double grow = std::max({1.0, m_minZone.width() / w, m_minZone.height() / h});
        w *= grow;
        h *= grow;
        // One factor for both sides keeps the ratio. With ratio 2 and the top left corner fixed at
        // (1000, 100) in 1920x1080, a wanted width of 1600 gives 1600x800; the room is 920x980, so
        // the factor is 0.575 and the result 920x460.
        const double shrink = std::min({1.0, roomW / w, roomH / h});
        w *= shrink;
        h *= shrink;
    } else {
        w = std::min(w, roomW);
        h = std::min(h, roomH);
    }
    const int width = std::max(1, int(std::lround(w)));
    const int height = std::max(1, int(std::lround(h)));

    // Tells the cases apart as `room` does; the two have to agree, or the size would be limited
    // for another position than the one used.
    const auto place = [](int fixedLow, int fixedHigh, int low, int high, int size) {
        if (fixedLow && !fixedHigh)
            return low;
        if (fixedHigh && !fixedLow)
            return high - size;
        return int(std::lround((low + high - size) / 2.0));
    };
    const int x = place(fixedEdges & Left, fixedEdges & Right, zone.left(), zone.left() + zone.width(), width);
    const int y = place(fixedEdges & Top, fixedEdges & Bottom, zone.top(), zone.top() + zone.height(), height);
    // An empty zone at the right border has no room but still gets a width of 1; the clamp moves
    // it back into the picture.
    return QRect(std::clamp(x, 0, std::max(0, m_logic.width() - width)),
                 std::clamp(y, 0, std::max(0, m_logic.height() - height)), width, height);
}

void ZyVideoOperationViewer::changeZone(const QRect& zone, bool report)
{
    // An unchanged zone ends here, so mouse moves that alter nothing after rounding and limiting
    // emit nothing.
    if (zone == m_zone)
        return;
    m_zone = zone;
    update();
    if (report)
        emit focusRectChanged(m_zone);
}

QPointF ZyVideoOperationViewer::scale() const
{
    const QRect eye = firstEyeRect();
    if (m_logic.isEmpty())
        return {1, 1};
    // The two factors differ when the pixels aren't square. A picture 960 wide for 1920 logical
    // pixels gives 0.5, so 10 widget pixels are 20 logical ones.
    return {double(eye.width()) / m_logic.width(), double(eye.height()) / m_logic.height()};
}

QRectF ZyVideoOperationViewer::toView(const QRectF& zone) const
{
    const QPointF factor = scale();
    const QPointF origin = firstEyeRect().topLeft();
    return {origin.x() + zone.x() * factor.x(), origin.y() + zone.y() * factor.y(), zone.width() * factor.x(),
            zone.height() * factor.y()};
}

QPointF ZyVideoOperationViewer::toLogic(QPointF point) const
{
    const QPointF factor = scale();
    const QPointF origin = firstEyeRect().topLeft();
    return {(point.x() - origin.x()) / factor.x(), (point.y() - origin.y()) / factor.y()};
}

// Returns a combination of edge flags, two of them at a corner, or Inside or NoEdge.
int ZyVideoOperationViewer::edgeAt(QPointF point) const
{
    if (!m_showZone || m_logic.isEmpty())
        return NoEdge;
    const QRectF zone = toView(m_zone);
    const double grip = ZyResourceMgr::scaled(HandleSize);
    // The edge tests below look at one axis each; without this check a point far above the zone
    // but level with its left edge would count as on that edge.
    if (!zone.adjusted(-grip, -grip, grip, grip).contains(point))
        return NoEdge;
    int edges = NoEdge;
    // In a zone narrower than the grip both sides match, and the left one wins; likewise the top
    // below.
    if (std::abs(point.x() - zone.left()) <= grip)
        edges |= Left;
    else if (std::abs(point.x() - zone.right()) <= grip)
        edges |= Right;
    if (std::abs(point.y() - zone.top()) <= grip)
        edges |= Top;
    else if (std::abs(point.y() - zone.bottom()) <= grip)
        edges |= Bottom;
    return edges ? edges : zone.contains(point) ? Inside : NoEdge;
}

void ZyVideoOperationViewer::mousePressEvent(QMouseEvent* event)
{
    m_dragEdges = event->button() == Qt::LeftButton ? edgeAt(event->position()) : NoEdge;
    if (m_dragEdges == NoEdge)
        return ZyVideoViewer::mousePressEvent(event);
    m_dragStart = event->position();
    // The moves are computed from this zone and the press position.
    m_zoneAtDragStart = m_zone;
    event->accept();
}

void ZyVideoOperationViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragEdges == NoEdge) {
        const int edges = edgeAt(event->position());
        // Top left and bottom right share one diagonal cursor, the other two corners the opposite
        // one.
        const bool diagonal = (edges & (Left | Top)) == (Left | Top) || (edges & (Right | Bottom)) == (Right | Bottom);
        setCursor(edges == Inside ? Qt::SizeAllCursor
                  : (edges & (Left | Right)) && (edges & (Top | Bottom))
                      ? (diagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor)
                  : edges & (Left | Right) ? Qt::SizeHorCursor
                  : edges & (Top | Bottom) ? Qt::SizeVerCursor
                                           : Qt::ArrowCursor);
        return ZyVideoViewer::mouseMoveEvent(event);
    }
    event->accept();
    // Measured from the press, not from the previous move, so rounding and limits don't add up,
    // and returning the mouse to where it started restores the zone.
    const QPointF delta = toLogic(event->position()) - toLogic(m_dragStart);
    const QRect start = m_zoneAtDragStart;
    if (m_dragEdges == Inside) {
        return changeZone(moved(start, (QPointF(start.topLeft()) + delta).toPoint()), true);
    }
    double w = start.width(), h = start.height();
    // Dragging the left or top edge outwards is a negative delta, hence the minus: a left edge
    // moved 30 to the right takes 30 off the width.
    if (m_dragEdges & Left)
        w -= delta.x();
    if (m_dragEdges & Right)
        w += delta.x();
    if (m_dragEdges & Top)
        h -= delta.y();
    if (m_dragEdges & Bottom)
        h += delta.y();
    // The edges opposite the dragged ones stay; along an axis not dragged the zone keeps its centre.
    int fixed = NoEdge;
    if (m_dragEdges & Left)
        fixed |= Right;
    if (m_dragEdges & Right)
        fixed |= Left;
    if (m_dragEdges & Top)
        fixed |= Bottom;
    if (m_dragEdges & Bottom)
        fixed |= Top;
    // At a corner the width leads as well; the height leads only when just the top or bottom edge
    // is dragged.
    const bool widthLeads = m_dragEdges & (Left | Right);
    changeZone(resized(start, QSizeF(w, h), fixed, widthLeads), true);
}

void ZyVideoOperationViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragEdges == NoEdge)
        return ZyVideoViewer::mouseReleaseEvent(event);
    m_dragEdges = NoEdge;
    event->accept();
}

void ZyVideoOperationViewer::paintEvent(QPaintEvent* event)
{
    ZyVideoViewer::paintEvent(event);
    if (!m_showZone || m_logic.isEmpty() || m_zone.isEmpty())
        return;
    QPainter painter(this);
    const QRectF zone = toView(m_zone);
    if (m_mask) {
        QPainterPath outside;
        outside.addRect(firstEyeRect());
        // The path's default odd-even filling leaves out what both rectangles cover, so the mask
        // darkens the picture around the zone and not the zone itself.
        outside.addRect(zone);
        painter.fillPath(outside, QColor(0, 0, 0, 130));
    }
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // With a pen of width 1, drawRect() covers one pixel more than the rectangle's size, which is
    // taken off here.
    painter.drawRect(zone.adjusted(0, 0, -1, -1));

    const double size = ZyResourceMgr::scaled(HandleSize);
    painter.setPen(QPen(QColor(20, 24, 30), 1));
    painter.setBrush(QColor(240, 244, 248));
    for (const double x : {zone.left(), zone.center().x(), zone.right()}) {
        for (const double y : {zone.top(), zone.center().y(), zone.bottom()}) {
            // Skips the middle of the three by three grid, which leaves the four corners and four
            // edge centres. The squares reach half of HandleSize from the edge, whereas edgeAt()
            // accepts the full size on either side.
            if (x != zone.center().x() || y != zone.center().y())
                painter.drawRect(QRectF(x - size / 2, y - size / 2, size, size));
        }
    }
}
