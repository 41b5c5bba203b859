/*
 * Shows video in a frameless window with a borrowed control bar near its bottom. Showing the
 * window, moving the mouse or using the bar restarts a single-shot timer; when it runs out, the
 * bar and the cursor are hidden unless the mouse is on the bar.
 */
#include "raziredu/ZyVideoFullScreenViewer.h"

#include "framework/ZyResourceMgr.h"

#include <QKeyEvent>

namespace {

constexpr int BarHideDelayMs = 2500;

} // namespace

ZyVideoFullScreenViewer::ZyVideoFullScreenViewer(QWidget* parent) : ZyVideoViewer(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Without tracking, moves would arrive only while a button is down, and the bar wouldn't come
    // back.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(BarHideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &ZyVideoFullScreenViewer::hideBarUnlessHovered);
}

ZyVideoFullScreenViewer::~ZyVideoFullScreenViewer()
{
    // Hands the bar back before the QWidget destructor runs, which would delete it as a child.
    setControlBar(nullptr);
}

void ZyVideoFullScreenViewer::setControlBar(QWidget* bar)
{
    if (m_bar == bar)
        return;
    if (m_bar) {
        m_bar->removeEventFilter(this);
        m_bar->hide();
        m_bar->setParent(nullptr);
    }
    m_bar = bar;
    if (m_bar) {
        m_bar->setParent(this);
        m_bar->installEventFilter(this);
        placeBar();
        // Reparenting hides a widget, so the bar has to be shown again.
        showBar();
    }
}

void ZyVideoFullScreenViewer::placeBar()
{
    if (!m_bar)
        return;
    const int margin = ZyResourceMgr::scaled(24);
    // Half the view's width, or the bar's own width if larger, but within the margins. In a view
    // 1920 wide with a margin of 24, a bar that wants 600 gets 960 and starts at x 480.
    const QSize size(std::min(width() - 2 * margin, std::max(m_bar->sizeHint().width(), width() / 2)),
                     m_bar->sizeHint().height());
    m_bar->setGeometry((width() - size.width()) / 2, height() - size.height() - margin, size.width(), size.height());
}

void ZyVideoFullScreenViewer::showBar()
{
    unsetCursor();
    if (m_bar) {
        m_bar->show();
        m_bar->raise();
    }
    m_hideTimer.start();
}

void ZyVideoFullScreenViewer::hideBarUnlessHovered()
{
    if (m_bar && m_bar->underMouse()) {
        // A mouse resting on the bar sends no moves that would restart the timer, so it is
        // restarted here to check again later.
        m_hideTimer.start();
        return;
    }
    if (m_bar)
        m_bar->hide();
    setCursor(Qt::BlankCursor);
}

void ZyVideoFullScreenViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return ZyVideoViewer::keyPressEvent(event);
    // Hidden before the signal, so that slots find the viewer already gone from the screen.
    hide();
    emit escapePressed();
}

void ZyVideoFullScreenViewer::mouseMoveEvent(QMouseEvent* event)
{
    showBar();
    ZyVideoViewer::mouseMoveEvent(event);
}

void ZyVideoFullScreenViewer::resizeEvent(QResizeEvent* event)
{
    ZyVideoViewer::resizeEvent(event);
    placeBar();
}

void ZyVideoFullScreenViewer::showEvent(QShowEvent* event)
{
    ZyVideoViewer::showEvent(event);
    placeBar();
    showBar();
    activateWindow();
    // The keyboard focus is needed for Escape to reach keyPressEvent().
    setFocus();
}

bool ZyVideoFullScreenViewer::eventFilter(QObject* watched, QEvent* event)
{
    // Using the bar keeps it up.
    if (watched == m_bar && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress))
        m_hideTimer.start();
    // The event is only observed here; the base class decides whether it goes on to the bar.
    return ZyVideoViewer::eventFilter(watched, event);
}
